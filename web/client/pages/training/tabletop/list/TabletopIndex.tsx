import { Clock, KeyRound, Plus, RefreshCw, Shield } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, localDateTime, PageState, StatusChip, StatusChips, Tooltip, useLoad } from '../../../../frame';
import { statusChipLabel } from '../session/exercise';
import type { SessionDetail, SessionSummary } from '../tabletopTypes';
import { JoinDialog } from './JoinDialog';
import { NewExerciseDialog } from './NewExerciseDialog';
import { emptyIndexText, sessionLine, splitSessions } from './sessionIndex';

type SessionId = SessionDetail['session']['id'];

// A failed scenario list is not reported: the index still lists the sessions.
const loadIndex = () => Promise.all([api.getTabletopSessions(), api.getTabletopScenarios().catch(() => ({ scenarios: [], roles: [] }))]);

export function TabletopIndex({ isAdmin, onOpen }: { isAdmin: boolean; onOpen: (id: SessionId) => void }) {
  const load = useLoad(loadIndex);
  const [dialog, setDialog] = useState<'new' | 'join' | null>(null);
  const scenarios = load.data?.[1].scenarios ?? [];
  const roles = load.data?.[1].roles ?? [];

  return (
    <div className="space-y-5">
      <section className="rounded-md border border-indigo-200 bg-indigo-50 px-4 py-3 text-sm text-indigo-950">
        <h2 className="flex items-center gap-2 font-semibold">
          <Shield size={16} aria-hidden /> IR Tabletop Exercise Simulator
        </h2>
        <p className="mt-1">
          Practice your incident response capability against realistic scenarios. Each exercise pulls in a multi-role team (Incident Commander, IT Ops,
          Security Analyst, Comms, Legal/HR, Executive Sponsor), runs through scripted injects, and produces an auditor-grade After-Action Report. Maps to
          CMMC L2 control IR.L2-3.6.3 (test response capability). Annual minimum cadence; quarterly is better.
        </p>
      </section>
      <div className="flex flex-wrap gap-2">
        {isAdmin && (
          <Tooltip text="Create a new tabletop exercise. You'll pick a scenario, get a 6-character join code, share the code with your IR team, and run the exercise as facilitator.">
            <button type="button" className="btn-primary" onClick={() => setDialog('new')}>
              <Plus size={14} aria-hidden /> New exercise
            </button>
          </Tooltip>
        )}
        <Tooltip text="Join an exercise that someone else has already started. You'll need the 6-character join code from the facilitator.">
          <button type="button" className="btn-secondary" onClick={() => setDialog('join')}>
            <KeyRound size={14} aria-hidden /> Join with code
          </button>
        </Tooltip>
        <Tooltip text="Reload the session list.">
          <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void load.reload()}>
            Refresh
          </ActionButton>
        </Tooltip>
      </div>
      <PageState load={load} isEmpty={() => false}>
        {([{ sessions }]) => {
          const { open, completed } = splitSessions(sessions);
          return (
            <div className="space-y-5">
              {sessions.length === 0 ? (
                <p className="card px-4 py-8 text-center text-sm text-slate-600">{emptyIndexText(isAdmin)}</p>
              ) : (
                <>
                  <SessionList title={`Active or in lobby (${open.length})`} sessions={open} onOpen={onOpen} />
                  <SessionList title={`Completed exercises (${completed.length})`} sessions={completed} onOpen={onOpen} />
                </>
              )}
              <section aria-labelledby="tabletop-scenarios">
                <h3 id="tabletop-scenarios" className="mb-2 text-sm font-semibold text-slate-900">
                  Available scenarios ({scenarios.length})
                </h3>
                <ul className="grid gap-3 md:grid-cols-2">
                  {scenarios.map((scenario) => (
                    <li key={scenario.key} className="card space-y-2 p-4">
                      <p className="text-sm font-semibold text-slate-900">{scenario.title}</p>
                      {scenario.description && <p className="text-xs text-slate-600">{scenario.description}</p>}
                      <p className="flex flex-wrap items-center gap-2 text-xs text-slate-600">
                        <Clock size={12} aria-hidden /> {scenario.estimatedMinutes ?? '-'} min · {scenario.injects?.length ?? 0} injects
                        <StatusChips>
                          {(scenario.cmmcMapping ?? []).map((c) => (
                            <StatusChip key={c} tone="blue">
                              {c}
                            </StatusChip>
                          ))}
                        </StatusChips>
                      </p>
                    </li>
                  ))}
                </ul>
              </section>
            </div>
          );
        }}
      </PageState>
      {dialog === 'new' && <NewExerciseDialog scenarios={scenarios} onClose={() => setDialog(null)} onCreated={onOpen} />}
      {dialog === 'join' && <JoinDialog roles={roles} onClose={() => setDialog(null)} onJoined={onOpen} />}
    </div>
  );
}

function SessionList({ title, sessions, onOpen }: { title: string; sessions: SessionSummary[]; onOpen: (id: SessionId) => void }) {
  return (
    <section>
      <h3 className="mb-2 text-sm font-semibold text-slate-900">{title}</h3>
      <ul className="space-y-2">
        {sessions.map((s) => (
          <li key={s.id}>
            <button type="button" className="card w-full px-4 py-3 text-left hover:shadow-md" onClick={() => onOpen(s.id)}>
              <span className="flex flex-wrap items-center gap-2">
                <span className="text-sm font-semibold text-slate-900">{s.title}</span>
                <StatusChip tone={s.status === 'completed' ? 'green' : s.status === 'active' ? 'blue' : 'yellow'}>{statusChipLabel(s.status, 'In lobby')}</StatusChip>
                {s.facilitatorFullName && <span className="text-xs text-slate-600">facilitated by {s.facilitatorFullName}</span>}
              </span>
              <span className="mt-0.5 block text-xs text-slate-600">{sessionLine(s, localDateTime)}</span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
