import { X } from 'lucide-react';
import { useState, type FormEvent, type ReactNode } from 'react';
import { api, ErrorBox, errorMessage, localDateTime, Spinner, useBusy, type PoamDraft, type PoamItem } from '../../frame';
import { poamSeverities, poamStatuses, targetDay } from './poamStatus';

export type EditTarget = { kind: 'new' } | { kind: 'existing'; item: PoamItem };

export interface PoamEditorProps {
  target: EditTarget;
  onClose: () => void;
  onSaved: () => void;
}

export const emptyDraft: PoamDraft = {
  controlId: '',
  title: '',
  description: '',
  resources: '',
  severity: 'Medium',
  status: 'Open',
  targetDate: '',
  ownerUsername: '',
};

const text = (v: unknown): string => (typeof v === 'string' ? v : '');

// The editor's own copy; a target stored as a time stamp is edited as its calendar day.
function draftOf(target: EditTarget): PoamDraft & Partial<PoamItem> {
  if (target.kind === 'new') return { ...emptyDraft };
  const item = target.item;
  return {
    ...item,
    controlId: text(item.controlId),
    title: text(item.title),
    description: text(item.description),
    resources: text(item.resources),
    severity: text(item.severity) || 'Medium',
    status: text(item.status) || 'Open',
    targetDate: targetDay(item.targetDate),
    ownerUsername: text(item.ownerUsername),
  };
}

// A value the server sent that is not in the list stays selectable, so saving does not change it silently.
const choices = (known: readonly string[], current: string) => (known.includes(current) ? known : [...known, current]);

export function PoamEditor({ target, onClose, onSaved }: PoamEditorProps) {
  const [draft, setDraft] = useState(() => draftOf(target));
  const [error, setError] = useState('');
  const [saving, runSave] = useBusy();
  const existing = target.kind === 'existing' ? target.item : null;

  const set = (field: keyof PoamDraft) => (e: { target: { value: string } }) => setDraft((d) => ({ ...d, [field]: e.target.value }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (!draft.controlId.trim() || !draft.title.trim()) {
      setError('Control ID and title are required.');
      return;
    }
    await runSave(async () => {
      setError('');
      try {
        if (existing) await api.updatePoam(existing.id, draft);
        else await api.createPoam(draft);
        onSaved();
      } catch (e) {
        setError(errorMessage(e));
      }
    });
  };

  const title = existing ? `Edit POA&M #${existing.id}` : 'New POA&M Item';
  return (
    <div className="fixed inset-0 z-[800] flex items-center justify-center bg-slate-950/50 p-4">
      <form role="dialog" aria-modal="true" aria-label={title} onSubmit={submit} className="card flex max-h-[92vh] w-full max-w-2xl flex-col shadow-xl">
        <div className="flex items-center justify-between border-b border-slate-100 px-5 py-4">
          <h2 className="text-base font-semibold text-slate-900">{title}</h2>
          <button type="button" onClick={onClose} aria-label="Close" className="btn-ghost -m-1 p-1">
            <X size={16} />
          </button>
        </div>
        <div className="space-y-4 overflow-y-auto px-5 py-4">
          <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
            <Field id="poam-control" label="Control ID *">
              <input id="poam-control" className="field font-mono" placeholder="e.g. AC.L2-3.1.5" value={draft.controlId} onChange={set('controlId')} />
            </Field>
            <Field id="poam-severity" label="Severity">
              <select id="poam-severity" className="field" value={draft.severity} onChange={set('severity')}>
                {choices(poamSeverities, draft.severity).map((s) => (
                  <option key={s}>{s}</option>
                ))}
              </select>
            </Field>
          </div>
          <Field id="poam-title" label="Title *">
            <input id="poam-title" className="field" placeholder="Brief description of the deficiency" value={draft.title} onChange={set('title')} />
          </Field>
          <Field id="poam-description" label="Description / Finding">
            <textarea
              id="poam-description"
              rows={10}
              className="field"
              placeholder="What's missing or partially implemented? Reference assessor finding numbers if applicable."
              value={draft.description}
              onChange={set('description')}
            />
          </Field>
          <Field id="poam-resources" label="Remediation Plan / Resources">
            <textarea
              id="poam-resources"
              rows={6}
              className="field"
              placeholder="Steps to close the finding. Resources required (budget, headcount, vendor)."
              value={draft.resources}
              onChange={set('resources')}
            />
          </Field>
          <div className="grid grid-cols-1 gap-4 sm:grid-cols-3">
            <Field id="poam-status" label="Status">
              <select id="poam-status" className="field" value={draft.status} onChange={set('status')}>
                {choices(poamStatuses, draft.status).map((s) => (
                  <option key={s}>{s}</option>
                ))}
              </select>
            </Field>
            <Field id="poam-target" label="Target Date">
              <input id="poam-target" type="date" className="field" value={draft.targetDate} onChange={set('targetDate')} />
            </Field>
            <Field id="poam-owner" label="Owner">
              <input id="poam-owner" className="field" placeholder="Username" value={draft.ownerUsername} onChange={set('ownerUsername')} />
            </Field>
          </div>
          {existing?.closedAt && (
            <p className="text-xs text-slate-500">
              Closed {localDateTime(existing.closedAt)} by {existing.closedByUsername || 'unknown'}
            </p>
          )}
          <ErrorBox message={error} />
        </div>
        <div className="flex justify-end gap-2 border-t border-slate-100 px-5 py-3">
          <button type="button" className="btn-secondary" onClick={onClose}>
            Cancel
          </button>
          <button type="submit" className="btn-primary" disabled={saving}>
            {saving && <Spinner size={14} />}
            {existing ? 'Save Changes' : 'Create Item'}
          </button>
        </div>
      </form>
    </div>
  );
}

function Field({ id, label, children }: { id: string; label: string; children: ReactNode }) {
  return (
    <div>
      <label htmlFor={id} className="field-label">
        {label}
      </label>
      {children}
    </div>
  );
}
