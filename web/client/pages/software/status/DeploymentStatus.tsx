import { AlertTriangle, CheckCircle2, ChevronDown, ChevronRight, Clock, MinusCircle, RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, CopyButton, localDateTime, StatusChip, type DeployedScript, type ScriptRunState } from '../../../frame';
import {
  isAdhoc,
  isFailedState,
  runDeviceName,
  runStateLabel,
  scriptCountText,
  skippedLine,
  summariseRuns,
  tallyTexts,
  type RunTone,
} from './runState';
import { loadRunStates } from './statusPool';

const scriptSources = 'software-update,software-adhoc';
const stateIcon: Record<RunTone, typeof CheckCircle2> = { green: CheckCircle2, red: AlertTriangle, yellow: Clock, grey: MinusCircle };
const stateText: Record<RunTone, string> = { green: 'text-emerald-700', red: 'text-red-700', yellow: 'text-amber-800', grey: 'text-slate-600' };

type Phase = 'idle' | 'scripts' | 'states' | 'done';

// Collapsed until first opened; opening loads the scripts, then their run states a few at a time.
export function DeploymentStatus() {
  const [open, setOpen] = useState(false);
  const [phase, setPhase] = useState<Phase>('idle');
  const [scripts, setScripts] = useState<DeployedScript[]>([]);
  const [states, setStates] = useState<Record<string, ScriptRunState[]>>({});
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());

  const load = async () => {
    setPhase('scripts');
    setStates({});
    const list = await api.getDeployedScripts(scriptSources).catch((): DeployedScript[] => []);
    setScripts(list);
    setPhase('states');
    await loadRunStates(
      list.map((s) => s.id),
      (id) => api.getScriptStatus(id),
      (id, loaded) => setStates((all) => ({ ...all, [id]: loaded })),
    );
    setPhase('done');
  };

  const toggleOpen = () => {
    setOpen((was) => !was);
    if (phase === 'idle') void load();
  };

  const toggleScript = (script: DeployedScript) => {
    const next = new Set(expanded);
    if (next.has(script.id)) next.delete(script.id);
    else {
      next.add(script.id);
      if (!states[script.id]) void api.getScriptStatus(script.id).then(
        (loaded) => setStates((all) => ({ ...all, [script.id]: loaded })),
        () => setStates((all) => ({ ...all, [script.id]: [] })),
      );
    }
    setExpanded(next);
  };

  const busy = phase === 'scripts' || phase === 'states';
  return (
    <section className="card" data-tour="software-deployment" aria-labelledby="deployment-status-title">
      <div className="flex flex-wrap items-center justify-between gap-2 px-5 py-3">
        <h2 id="deployment-status-title" className="text-base font-semibold text-slate-900">
          <button type="button" className="flex items-center gap-2" aria-expanded={open} onClick={toggleOpen}>
            {open ? <ChevronDown size={16} aria-hidden /> : <ChevronRight size={16} aria-hidden />}
            Deployment Status
            {phase !== 'idle' && phase !== 'scripts' && <span className="text-sm font-normal text-slate-600">{scriptCountText(scripts.length)}</span>}
          </button>
        </h2>
        {open && (
          <ActionButton icon={RefreshCw} busy={busy} onClick={() => void load()}>
            Refresh
          </ActionButton>
        )}
      </div>
      {open && (
        <div className="space-y-3 border-t border-slate-100 px-5 py-4 text-sm">
          {phase === 'scripts' && <p className="text-slate-600">Loading...</p>}
          {phase === 'states' && <p className="text-slate-600">Loading per-device run status for all scripts…</p>}
          {phase === 'done' && scripts.length > 0 && <p className="text-slate-600">Per-device run status loaded. Click a script for error detail.</p>}
          {phase === 'done' && scripts.length === 0 && (
            <p className="text-slate-600">
              No software-update or ad-hoc scripts uploaded yet. Security Center scripts appear in Security Center → Deployment History.
            </p>
          )}
          {phase !== 'scripts' && scripts.length > 0 && (
            <ul className="divide-y divide-slate-100 rounded-md border border-slate-200">
              {scripts.map((script) => (
                <ScriptRow key={script.id} script={script} states={states[script.id]} expanded={expanded.has(script.id)} onToggle={() => toggleScript(script)} />
              ))}
            </ul>
          )}
        </div>
      )}
    </section>
  );
}

function ScriptRow({ script, states, expanded, onToggle }: { script: DeployedScript; states?: ScriptRunState[]; expanded: boolean; onToggle: () => void }) {
  const summary = states ? summariseRuns(script, states) : null;
  return (
    <li>
      <button type="button" className="flex w-full flex-wrap items-center gap-2 px-3 py-2 text-left hover:bg-slate-50" aria-expanded={expanded} onClick={onToggle}>
        {expanded ? <ChevronDown size={14} aria-hidden /> : <ChevronRight size={14} aria-hidden />}
        <span className="font-medium text-slate-900">{script.displayName || script.id}</span>
        {isAdhoc(script) && <StatusChip tone="purple">AD-HOC</StatusChip>}
        <span className="text-xs text-slate-600">Modified {localDateTime(script.lastModifiedDateTime) || '-'}</span>
        {summary && (
          <span className="ml-auto flex flex-wrap gap-1">
            {tallyTexts(summary).map((text) => (
              <StatusChip key={text} tone={/FAILED/.test(text) ? 'red' : /OK/.test(text) ? 'green' : /pending/.test(text) ? 'yellow' : 'grey'}>
                {text}
              </StatusChip>
            ))}
          </span>
        )}
      </button>
      {expanded && (
        <div className="space-y-2 px-9 pb-3">
          {!summary && <p className="text-slate-600">Loading...</p>}
          {summary && summary.shown.length === 0 && summary.skipped === 0 && <p className="text-slate-600">No device run data yet - script may still be deploying.</p>}
          {summary && isAdhoc(script) && summary.skipped > 0 && <p className="text-slate-600">{skippedLine(summary.skipped)}</p>}
          {summary && summary.shown.length > 0 && (
            <ul className="space-y-1">
              {summary.shown.map((state, i) => {
                const label = runStateLabel(state.runState);
                const Icon = stateIcon[label.tone];
                return (
                  <li key={`${runDeviceName(state)}-${i}`} className={`rounded px-2 py-1 ${isFailedState(state.runState) ? 'bg-red-50' : ''}`}>
                    <p className="flex flex-wrap items-center gap-2">
                      <span className={`flex items-center gap-1 font-medium ${stateText[label.tone]}`}>
                        <Icon size={14} aria-hidden /> {label.label}
                      </span>
                      <span className="text-slate-900">{runDeviceName(state)}</span>
                    </p>
                    {state.resultMessage && (
                      <p className="flex items-start gap-1 font-mono text-xs text-slate-700">
                        <span className="break-all">{state.resultMessage}</span>
                        <CopyButton text={state.resultMessage} label="Copy" />
                      </p>
                    )}
                    <p className="text-xs text-slate-600">Last run: {localDateTime(state.lastStateUpdateDateTime) || '-'}</p>
                  </li>
                );
              })}
            </ul>
          )}
        </div>
      )}
    </li>
  );
}
