import { AlertTriangle, Hammer, Loader2, RotateCw } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, DataTable, errorMessage, useBusy, type DetectedApp, type DetectedApps, type Exclusion } from '../../../frame';
import {
  buildScriptLabel,
  catalogRows,
  devicesText,
  hasVendorUpdater,
  isDetected,
  isSelectable,
  latestText,
  versionsText,
  type CatalogRow,
} from '../model/detectedApps';
import { softwareChangeItem, softwareReasonQuestion } from '../model/queueRequest';
import { generateScriptRequest, type ActionMode } from '../model/scriptRequests';
import { noRightText, queuedText } from '../model/uploadMessage';
import { ScriptNameField } from '../parts/ScriptNameField';
import { ScriptPreview } from '../parts/ScriptPreview';
import { SendControls } from '../parts/SendControls';
import type { TabContext } from '../parts/tabContext';
import { TabMessageLine, type LineMessage } from '../parts/TabMessageLine';
import { useQueueRequest } from '../parts/useQueueRequest';
import { useScriptUpload } from '../parts/useScriptUpload';
import { exclusionButtonText, exclusionsFor, exclusionTargets, type ExclusionTarget } from '../targets/exclusions';
import { TargetPicker } from '../targets/TargetPicker';
import { AppVersions } from './AppVersions';

export interface CatalogTabProps {
  ctx: TabContext;
  apps: DetectedApps | undefined;
  loading: boolean;
  update: ReadonlySet<string>;
  removal: ReadonlySet<string>;
  onUpdateChange: (next: Set<string>) => void;
  onRemovalChange: (next: Set<string>) => void;
  exclusions: Exclusion[];
  onExclusions: (target: ExclusionTarget) => void;
  onVendorUpdate: (app: DetectedApp) => void;
  defaultName: string;
}

const modes: readonly { mode: ActionMode; title: string; text: string }[] = [
  { mode: 'update', title: 'Update only', text: 'Skip if not already installed' },
  { mode: 'install', title: 'Install (force)', text: 'Install on all targeted devices' },
];

function toggled(set: ReadonlySet<string>, id: string): Set<string> {
  const next = new Set(set);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}

export function CatalogTab({ ctx, apps, loading, update, removal, onUpdateChange, onRemovalChange, exclusions, onExclusions, onVendorUpdate, defaultName }: CatalogTabProps) {
  const [mode, setMode] = useState<ActionMode>('update');
  const [name, setName] = useState(defaultName);
  const [script, setScript] = useState('');
  const [message, setMessage] = useState<LineMessage | null>(null);
  const [building, runBuild] = useBusy();
  const uploads = useScriptUpload({ tab: 'winget', script, name, group: ctx, show: setMessage });
  const requests = useQueueRequest({
    askReason: ctx.askReason,
    question: softwareReasonQuestion,
    itemFor: (notes) => softwareChangeItem({ mode, packages: [...update], removePackages: [...removal], targetDevices: ctx.targets, scriptName: name }, notes),
    queued: queuedText.software,
    show: setMessage,
  });

  const tracked = apps?.tracked ?? [];
  const prohibited = apps?.prohibited ?? [];
  const rows = apps ? catalogRows(apps) : [];
  const targets = exclusionTargets(tracked, prohibited, update, removal);

  const build = () =>
    runBuild(async () => {
      try {
        const built = await api.generateScript(generateScriptRequest(update, removal, mode, ctx.targets));
        setScript(built.script);
        setMessage(null);
        ctx.setPageError('');
      } catch (e) {
        ctx.setPageError(errorMessage(e));
      }
    });

  const selectCell = (row: CatalogRow) => {
    const { app, prohibited: isProhibited } = row;
    const set = isProhibited ? removal : update;
    const label = app.label || app.wingetId;
    return (
      <input
        type="checkbox"
        aria-label={isProhibited ? `Remove ${label}` : `Update ${label}`}
        disabled={!isSelectable(app)}
        checked={isSelectable(app) && set.has(app.wingetId)}
        onChange={() => (isProhibited ? onRemovalChange(toggled(removal, app.wingetId)) : onUpdateChange(toggled(update, app.wingetId)))}
      />
    );
  };

  return (
    <div className="space-y-6">
      <section className="card p-5" data-tour="software-apps" aria-labelledby="tracked-title">
        <div className="mb-3 flex flex-wrap items-center justify-between gap-2">
          <h2 id="tracked-title" className="text-base font-semibold text-slate-900">
            Tracked Applications
          </h2>
          <div className="flex gap-2">
            <button type="button" className="btn-secondary" onClick={() => onUpdateChange(new Set(tracked.filter(isSelectable).map((a) => a.wingetId)))}>
              Select All
            </button>
            <button type="button" className="btn-secondary" onClick={() => onUpdateChange(new Set())}>
              Clear
            </button>
          </div>
        </div>
        {loading && !apps ? (
          <p className="flex items-center gap-2 text-sm text-slate-600">
            <Loader2 size={14} className="animate-spin" aria-hidden /> Fetching from Intune...
          </p>
        ) : tracked.length === 0 && prohibited.length === 0 ? (
          <p className="text-sm text-slate-600">No data. Check Graph API connectivity.</p>
        ) : (
          <DataTable
            rows={rows}
            rowKey={(row) => row.key}
            caption="Tracked and prohibited applications"
            rowLabel={(row) => row.app.label || row.app.wingetId}
            canExpand={(row) => (row.app.versions ?? []).length > 0}
            renderExpanded={(row) => <AppVersions app={row.app} />}
            rowClassName={(row) => (isDetected(row.app) ? (row.prohibited ? 'bg-red-50/60' : '') : 'opacity-60')}
            columns={[
              { key: 'select', header: <span className="sr-only">Selected</span>, cell: selectCell },
              {
                key: 'app',
                header: 'Application',
                cell: ({ app, prohibited: isProhibited }) => (
                  <div className="space-y-0.5">
                    <p className="flex flex-wrap items-center gap-2">
                      <span className={`font-medium ${isProhibited ? 'text-red-700' : 'text-slate-900'}`}>{app.label || app.wingetId}</span>
                      {versionsText(app) && <span className="text-xs text-slate-600">{versionsText(app)}</span>}
                      {isProhibited && (
                        <span className="flex items-center gap-1 text-xs font-semibold text-red-700">
                          <AlertTriangle size={12} aria-hidden /> PROHIBITED - will be removed
                        </span>
                      )}
                      {!isDetected(app) && <span className="text-xs text-slate-600">Not in Intune</span>}
                    </p>
                    <p className="font-mono text-xs text-slate-600">{app.wingetId}</p>
                  </div>
                ),
              },
              {
                key: 'installed',
                header: 'Installed',
                align: 'right',
                cell: ({ app }) => (
                  <div className="text-xs text-slate-700">
                    <p>{latestText(app)}</p>
                    <p className="text-slate-600">{devicesText(app)}</p>
                  </div>
                ),
              },
              {
                key: 'vendor',
                header: <span className="sr-only">Vendor updater</span>,
                align: 'right',
                cell: ({ app, prohibited: isProhibited }) =>
                  !isProhibited &&
                  hasVendorUpdater(app) &&
                  ctx.sendMode === 'deploy' && (
                    <button
                      type="button"
                      className="btn-ghost"
                      title="WinGet doesn't update this app - it uses its own updater. Click to push the vendor's updater to lagging devices."
                      aria-label={`Force vendor update of ${app.label || app.wingetId}`}
                      onClick={() => onVendorUpdate(app)}
                    >
                      <RotateCw size={14} aria-hidden />
                    </button>
                  ),
              },
            ]}
          />
        )}
      </section>

      <section className="card space-y-4 p-5" aria-labelledby="options-title">
        <h2 id="options-title" className="text-base font-semibold text-slate-900">
          Script Options
        </h2>
        <fieldset data-tour="software-mode">
          <legend className="field-label">Action mode</legend>
          <div className="grid gap-2 sm:grid-cols-2">
            {modes.map((m) => (
              <label key={m.mode} className="flex cursor-pointer items-start gap-3 rounded-md border border-slate-200 p-3 text-sm hover:bg-slate-50">
                <input type="radio" name="software-mode" className="mt-1" checked={mode === m.mode} onChange={() => setMode(m.mode)} />
                <span>
                  <span className="block font-medium text-slate-900">{m.title}</span>
                  <span className="block text-slate-600">{m.text}</span>
                </span>
              </label>
            ))}
          </div>
        </fieldset>
        <TargetPicker tab="winget" chosen={ctx.chosen} total={ctx.managed.length} onChoose={ctx.openPicker} onRemove={ctx.removeTarget} />
        {targets.length > 0 && (
          <div data-tour="software-exclusions">
            <p className="field-label">Per-app exclusions</p>
            <ul className="divide-y divide-slate-100 rounded-md border border-slate-200">
              {targets.map((target) => (
                <li key={target.wingetId} className="flex items-center justify-between gap-3 px-3 py-1.5 text-sm">
                  <span className="text-slate-900">{target.label}</span>
                  <button type="button" className="btn-link" aria-label={`Exclusions for ${target.label}`} onClick={() => onExclusions(target)}>
                    {exclusionButtonText(exclusionsFor(exclusions, target.wingetId).length)}
                  </button>
                </li>
              ))}
            </ul>
          </div>
        )}
        <ScriptNameField name={name} onName={setName} groupLine={ctx.groupLine} />
        <ActionButton
          variant="primary"
          icon={Hammer}
          busy={building}
          disabled={update.size === 0 && removal.size === 0}
          onClick={() => void build()}
          data-tour="software-build"
        >
          {buildScriptLabel(update.size)}
        </ActionButton>
      </section>

      <div className="card space-y-3 p-5">
        {script ? (
          <ScriptPreview title="Generated Script" script={script} />
        ) : (
          <>
            <h3 className="text-sm font-semibold text-slate-900">Generated Script</h3>
            <p className="text-sm text-slate-600">Build a script to preview it here.</p>
          </>
        )}
        <TabMessageLine message={message} />
        <SendControls mode={ctx.sendMode} {...uploads} {...requests} noRight={noRightText.software} />
      </div>
    </div>
  );
}
