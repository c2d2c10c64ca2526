import { AlertTriangle, Hammer, Loader2, MonitorSmartphone, Trash2, UploadCloud } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { ActionButton, api, errorMessage, useBusy, type DetectedApps } from '../../../frame';
import { appName, initialRemovalChoice, plural, removalCandidates, type RemovalCandidate } from '../model/detectedApps';
import { removalScriptRequest } from '../model/scriptRequests';
import { ScriptPreview } from '../parts/ScriptPreview';
import type { TabContext } from '../parts/tabContext';
import { TabMessageLine, type LineMessage } from '../parts/TabMessageLine';
import { TargetingSection } from '../parts/TargetingSection';
import { useScriptUpload } from '../parts/useScriptUpload';
import { CandidateDevices } from './CandidateDevices';

export interface RemovalTabProps {
  ctx: TabContext;
  apps: DetectedApps | undefined;
  defaultName: string;
}

export function RemovalTab({ ctx, apps, defaultName }: RemovalTabProps) {
  const candidates = useMemo(() => (apps ? removalCandidates(apps) : []), [apps]);
  const [choice, setChoice] = useState<Set<string>>(new Set());
  const [wipe, setWipe] = useState(false);
  const [name, setName] = useState(defaultName);
  const [script, setScript] = useState('');
  const [message, setMessage] = useState<LineMessage | null>(null);
  const [openDevices, setOpenDevices] = useState<ReadonlySet<string>>(new Set());
  const [building, runBuild] = useBusy();
  const uploads = useScriptUpload({ tab: 'removal', script, name, group: ctx, show: setMessage });

  // The prohibited apps are chosen at first, as long as nothing else was.
  useEffect(() => {
    setChoice((current) => (current.size === 0 ? initialRemovalChoice(candidates) : current));
  }, [candidates]);

  const changeChoice = (next: Set<string>) => {
    setChoice(next);
    setScript('');
  };
  const toggle = (key: string) => {
    const next = new Set(choice);
    if (next.has(key)) next.delete(key);
    else next.add(key);
    changeChoice(next);
  };
  const toggleDevices = (key: string) => {
    const next = new Set(openDevices);
    if (next.has(key)) next.delete(key);
    else next.add(key);
    setOpenDevices(next);
  };

  const chosenApps = candidates.filter((c) => choice.has(c.key)).map((c) => c.app);
  const build = () =>
    runBuild(async () => {
      try {
        const built = await api.generateRemovalScript(removalScriptRequest(chosenApps, ctx.targets, wipe));
        setScript(built.script);
        setMessage(null);
        ctx.setPageError('');
      } catch (e) {
        ctx.setPageError(errorMessage(e));
      }
    });

  const candidateRow = ({ app, prohibited, key }: RemovalCandidate) => (
    <li key={key} className="px-3 py-2 text-sm">
      <div className="flex flex-wrap items-center gap-3">
        <input type="checkbox" aria-label={`Remove ${appName(app)}`} checked={choice.has(key)} onChange={() => toggle(key)} />
        <span className="min-w-0 flex-1">
          <span className={`flex flex-wrap items-center gap-2 font-medium ${prohibited ? 'text-red-700' : 'text-slate-900'}`}>
            {prohibited && <AlertTriangle size={14} aria-hidden />}
            {appName(app)}
            {prohibited && <span className="text-xs font-semibold">PROHIBITED</span>}
          </span>
          <span className="block text-xs text-slate-600">
            <span className="font-mono">{app.wingetId || '-'}</span>
            {typeof app.totalDevices === 'number' && ` · ${plural(app.totalDevices, 'device')}`}
          </span>
        </span>
        <span className="text-xs text-slate-700">{app.latestDetected ? `v${app.latestDetected}` : '-'}</span>
        {app.versions.length > 0 && (
          <button
            type="button"
            className="btn-ghost"
            title="Show devices with this app"
            aria-label={`Show devices with ${appName(app)}`}
            aria-expanded={openDevices.has(key)}
            onClick={() => toggleDevices(key)}
          >
            <MonitorSmartphone size={14} aria-hidden />
          </button>
        )}
      </div>
      {openDevices.has(key) && <CandidateDevices app={app} onTarget={ctx.targetNamed} />}
    </li>
  );

  return (
    <div className="space-y-6">
      <section className="card space-y-3 p-5" aria-labelledby="removal-title">
        <h2 id="removal-title" className="flex items-center gap-2 text-base font-semibold text-slate-900">
          <Trash2 size={16} aria-hidden /> Force-remove apps from any install path
        </h2>
        <p className="text-sm text-slate-700">
          Pick one or more applications detected on your fleet. The generated script kills running processes, runs <code className="code">winget uninstall</code>{' '}
          for both machine and user scopes, then sweeps every user profile&apos;s registry hive for matching uninstall strings and runs them with the right
          silent flags for each installer type (MSI, Inno Setup, NSIS, custom). Optionally wipes leftover user-data folders. Runs as <strong>SYSTEM</strong>{' '}
          via Intune - no local admin password required.
        </p>
        <div className="flex flex-wrap items-center justify-between gap-2">
          <h3 className="text-sm font-semibold text-slate-900">Applications to remove</h3>
          <div className="flex gap-2">
            <button type="button" className="btn-secondary" onClick={() => changeChoice(new Set(candidates.map((c) => c.key)))}>
              Select all
            </button>
            <button type="button" className="btn-secondary" onClick={() => changeChoice(new Set())}>
              Clear
            </button>
          </div>
        </div>
        {!apps ? (
          <p className="flex items-center gap-2 text-sm text-slate-600">
            <Loader2 size={14} className="animate-spin" aria-hidden /> Fetching from Intune...
          </p>
        ) : candidates.length === 0 ? (
          <p className="text-sm text-slate-600">No detected apps yet. Click Refresh on the WinGet Catalog tab to scan.</p>
        ) : (
          <ul className="max-h-96 divide-y divide-slate-100 overflow-y-auto rounded-md border border-slate-200" aria-label="Applications to remove">
            {candidates.map(candidateRow)}
          </ul>
        )}
        <label className="flex items-start gap-3 text-sm">
          <input
            type="checkbox"
            className="mt-1"
            checked={wipe}
            onChange={(e) => {
              setWipe(e.target.checked);
              setScript('');
            }}
          />
          <span>
            <span className="block font-medium text-slate-900">Also wipe leftover user-data folders</span>
            <span className="block text-slate-600">
              Removes %APPDATA%\&lt;app&gt;, %LOCALAPPDATA%\&lt;app&gt; matches per profile. Use when re-installing fresh or for prohibited apps that left
              config behind.
            </span>
          </span>
        </label>
        {script && <ScriptPreview title="Generated removal script" script={script} />}
      </section>

      <TargetingSection tab="removal" ctx={ctx} name={name} onName={setName}>
        <div className="flex flex-wrap items-center gap-2">
          <ActionButton variant="primary" icon={Hammer} busy={building} disabled={choice.size === 0} onClick={() => void build()}>
            Build Removal Script ({choice.size})
          </ActionButton>
          {script && ctx.sendMode === 'deploy' && (
            <ActionButton icon={UploadCloud} busy={uploads.uploading} busyText="Uploading to Intune..." disabled={!uploads.uploadReady} onClick={uploads.onUpload}>
              Upload to Intune
            </ActionButton>
          )}
        </div>
        <TabMessageLine message={message} />
      </TargetingSection>
    </div>
  );
}
