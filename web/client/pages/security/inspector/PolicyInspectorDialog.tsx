import { ExternalLink, Pencil, X } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, can, CopyButton, Dialog, errorMessage, microsoftLinks, useLoad, useUser, type InspectedPolicy, type PolicyReference } from '../../../frame';
import { changedSettings, withInstanceChange, type InstancePath } from './model/catalogEdit';
import { catalogSettingsOf, typeName, type CatalogSetting, type SettingInstance } from './model/catalogSettings';
import { omaSettingsOf, type OmaSetting } from './model/omaSettings';
import { CatalogEditor, CatalogReadOnly } from './view/CatalogSection';
import { FieldsTable } from './view/FieldsTable';
import { OmaEditor, OmaReadOnly } from './view/OmaSection';
import { PolicyBasics } from './view/PolicyBasics';

export const policyInspectorAvailable = true;

export interface PolicyInspectorDialogProps {
  policy: PolicyReference;
  onClose: () => void;
}

const SAVED = '✓ Changes saved to Intune. Devices will pick up on next sync (~1 hour).';
// The Intune portal of the tenant's cloud.
const PORTAL_ROOT = `${microsoftLinks.intunePortal}/`;

type Section = 'oma' | 'catalog';
type SaveNote = { section: Section; ok: boolean; text: string };

export function PolicyInspectorDialog({ policy, onClose }: PolicyInspectorDialogProps) {
  return (
    <Dialog title="Policy Inspector" onClose={onClose} size="xl" closeOnBackdrop>
      {/* Another policy starts from a clean state. */}
      <InspectorBody key={`${policy.policyType}\u0000${policy.policyId}`} policy={policy} />
    </Dialog>
  );
}

function InspectorBody({ policy }: { policy: PolicyReference }) {
  const user = useUser();
  const canEdit = can(user, 'securityDeploy');
  const load = useLoad(() => api.inspectPolicy(policy), [policy.policyType, policy.policyId]);
  const [editing, setEditing] = useState<Section | null>(null);
  const [omaDraft, setOmaDraft] = useState<OmaSetting[]>([]);
  const [catalogDraft, setCatalogDraft] = useState<CatalogSetting[]>([]);
  const [invalid, setInvalid] = useState<Record<string, string>>({});
  const [saving, setSaving] = useState(false);
  const [note, setNote] = useState<SaveNote | null>(null);
  const [showRaw, setShowRaw] = useState(false);

  if (load.data === undefined) {
    if (load.error) {
      return (
        <div role="alert" className="rounded-md border border-red-200 bg-red-50 p-3 text-sm text-red-800">
          <p className="font-semibold">Failed to fetch policy</p>
          <p>{load.error}</p>
        </div>
      );
    }
    return (
      <p role="status" className="text-sm text-slate-600">
        Fetching policy from Graph…
      </p>
    );
  }
  const answer: InspectedPolicy = load.data;
  const oma = omaSettingsOf(answer.data);
  const catalog = answer.policyType === 'Settings Catalog' ? catalogSettingsOf(answer.data) : [];
  const template = (answer.data.templateReference as { templateDisplayName?: string } | undefined)?.templateDisplayName;
  const hasInvalid = Object.keys(invalid).length > 0;

  const startEditing = (section: Section) => {
    setNote(null);
    setInvalid({});
    if (section === 'oma') setOmaDraft(structuredClone(oma));
    else setCatalogDraft(structuredClone(catalog));
    setEditing(section);
  };
  const stopEditing = () => {
    setEditing(null);
    setInvalid({});
  };
  const validity = (key: string, error: string | null) =>
    setInvalid((current) => {
      const { [key]: _dropped, ...rest } = current;
      void _dropped;
      return error ? { ...rest, [key]: error } : rest;
    });
  const edit = (path: InstancePath, change: (instance: SettingInstance) => void) => setCatalogDraft((list) => withInstanceChange(list, path, change));

  const save = async () => {
    if (!editing || saving) return;
    const reference = { policyType: policy.policyType, policyId: policy.policyId };
    let change;
    if (editing === 'catalog') {
      const settings = changedSettings(catalog, catalogDraft);
      if (settings.length === 0) {
        setNote({ section: 'catalog', ok: true, text: 'No changes to save.' });
        stopEditing();
        return;
      }
      change = { ...reference, settings };
    } else {
      change = { ...reference, omaSettings: omaDraft };
    }
    setSaving(true);
    setNote(null);
    try {
      await api.updatePolicy(change);
      await load.reload({ silent: true });
      setNote({ section: editing, ok: true, text: SAVED });
      stopEditing();
    } catch (e) {
      // The edits and the edit mode stay, so nothing typed is lost.
      setNote({ section: editing, ok: false, text: `Save failed: ${errorMessage(e)}` });
    } finally {
      setSaving(false);
    }
  };

  const editBar = (section: Section) =>
    editing === section ? (
      <span className="inline-flex gap-2">
        <button type="button" className="btn-secondary" disabled={saving} onClick={stopEditing}>
          <X size={14} aria-hidden /> Cancel
        </button>
        <ActionButton variant="primary" busy={saving} busyText="Saving…" disabled={hasInvalid} onClick={() => void save()}>
          Save to Intune
        </ActionButton>
      </span>
    ) : (
      canEdit &&
      editing === null && (
        <button type="button" className="btn-secondary" onClick={() => startEditing(section)}>
          <Pencil size={14} aria-hidden /> Edit
        </button>
      )
    );
  const noteFor = (section: Section) =>
    note?.section === section && (
      <p role={note.ok ? 'status' : 'alert'} className={`text-xs ${note.ok ? 'text-emerald-700' : 'text-red-700'}`}>
        {note.text}
      </p>
    );

  return (
    <div className="space-y-4 text-sm">
      <div>
        <p className="font-semibold text-slate-900">{policy.name || String(answer.data.displayName ?? answer.data.name ?? policy.policyId)}</p>
        <p className="text-xs text-slate-600">
          {policy.policyType} · {typeName(answer.data['@odata.type'], policy.policyType)}
        </p>
      </div>
      <PolicyBasics answer={answer} policyId={policy.policyId} />
      {oma.length > 0 && (
        <section aria-label="OMA-URI Settings">
          <div className="flex flex-wrap items-center justify-between gap-2">
            <h3 className="text-sm font-semibold text-slate-900">OMA-URI Settings ({oma.length})</h3>
            {editBar('oma')}
          </div>
          {noteFor('oma')}
          {editing === 'oma' ? <OmaEditor settings={omaDraft} onChange={setOmaDraft} onValidity={validity} /> : <OmaReadOnly settings={oma} />}
        </section>
      )}
      {catalog.length > 0 && (
        <section aria-label="Configured Settings">
          <div className="flex flex-wrap items-center justify-between gap-2">
            <h3 className="text-sm font-semibold text-slate-900">Configured Settings ({catalog.length})</h3>
            {editBar('catalog')}
          </div>
          {template && <p className="text-xs text-slate-600">Template: {template}</p>}
          {noteFor('catalog')}
          {editing === 'catalog' ? <CatalogEditor settings={catalogDraft} onEdit={edit} onValidity={validity} /> : <CatalogReadOnly settings={catalog} />}
        </section>
      )}
      {oma.length === 0 && catalog.length === 0 && <FieldsTable data={answer.data} />}
      <div>
        <button type="button" className="btn-link text-xs" aria-expanded={showRaw} onClick={() => setShowRaw(!showRaw)}>
          {showRaw ? 'Hide' : 'Show'} raw JSON
        </button>
        {showRaw && (
          <div className="mt-1">
            <CopyButton text={() => JSON.stringify(answer, null, 2)} label="Copy JSON" />
            <pre className="mt-1 max-h-72 overflow-auto rounded bg-slate-50 p-2 text-xs">{JSON.stringify(answer, null, 2)}</pre>
          </div>
        )}
      </div>
      <div className="flex flex-wrap items-center justify-between gap-2 border-t border-slate-100 pt-3 text-xs text-slate-600">
        <span>Custom OMA-URI and Settings Catalog policies edit inline; others use Intune portal.</span>
        <a className="btn-secondary" href={policy.portalUrl || PORTAL_ROOT} target="_blank" rel="noreferrer noopener">
          <ExternalLink size={14} aria-hidden /> Open &amp; edit in Intune
        </a>
      </div>
    </div>
  );
}
