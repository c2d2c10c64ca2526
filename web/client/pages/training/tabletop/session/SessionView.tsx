import { ArrowLeft, Check, CheckCircle2, ExternalLink, FileText } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { api, ErrorBox, localDateTime, ServerFileLink, StatusChip, Tooltip, useAction } from '../../../../frame';
import type { SessionDetail } from '../tabletopTypes';
import { exerciseStage, statusChipLabel } from './exercise';
import { InjectPanel } from './InjectPanel';
import { LobbyPanel } from './LobbyPanel';
import { SideColumn } from './SideColumn';
import { useSessionPoll } from './useSessionPoll';

export function SessionView({ id, onBack }: { id: SessionDetail['session']['id']; onBack: () => void }) {
  const { detail, error, refresh } = useSessionPoll(id);
  const action = useAction(refresh);
  // The session is a new view that comes after its loading line: its heading takes the focus once there.
  const heading = useRef<HTMLHeadingElement>(null);
  const loaded = detail !== undefined;
  useEffect(() => {
    if (loaded) heading.current?.focus();
  }, [loaded]);

  const back = (
    <Tooltip text="Back to the exercises list.">
      <button type="button" className="btn-ghost" onClick={onBack}>
        <ArrowLeft size={14} aria-hidden /> Back
      </button>
    </Tooltip>
  );
  if (!detail) {
    return (
      <div className="space-y-3">
        {back}
        {error ? <ErrorBox message={error} /> : <p role="status" className="text-sm text-slate-600">Loading session…</p>}
      </div>
    );
  }

  const { session } = detail;
  const stage = exerciseStage(detail);
  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center gap-3">
        {back}
        <h2 ref={heading} tabIndex={-1} className="min-w-0 flex-1 text-lg font-semibold text-slate-900 outline-none">
          {session.title}
        </h2>
        <Tooltip text="Open the Documents library in a new tab. Use this to look up policy details mid-exercise (e.g. IR-001 SLAs, MP-S-001 CUI handling) without leaving the exercise.">
          <a className="btn-secondary" href={documentsHref()} target="_blank" rel="noopener noreferrer">
            <ExternalLink size={14} aria-hidden /> Documents
          </a>
        </Tooltip>
        <StatusChip tone={session.status === 'completed' ? 'green' : session.status === 'active' ? 'blue' : 'yellow'}>{statusChipLabel(session.status, 'Lobby')}</StatusChip>
        {stage.kind === 'lobby' && session.joinCode && <JoinCodeChip code={session.joinCode} />}
      </div>
      <ErrorBox message={error || action.error} />
      <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_18rem]">
        <div className="min-w-0 space-y-4">
          {stage.kind === 'lobby' && <LobbyPanel detail={detail} action={action} />}
          {stage.kind === 'inject' && <InjectPanel detail={detail} index={stage.index} inject={stage.inject} action={action} />}
          {stage.kind === 'wrap-up' && (
            <section className="card space-y-2 p-6">
              <h3 className="text-base font-semibold text-slate-900">All injects complete</h3>
              <p className="text-sm text-slate-700">Conduct the hot wash conversation, then end the exercise to generate the After-Action Report.</p>
              {detail.isFacilitator && (
                <button type="button" className="btn-primary" disabled={action.busy} onClick={() => void action.run('end', () => api.endTabletopSession(session.id))}>
                  End exercise + generate AAR
                </button>
              )}
            </section>
          )}
          {stage.kind === 'completed' && (
            <section className="card space-y-2 p-6">
              <h3 className="flex items-center gap-2 text-base font-semibold text-emerald-700">
                <CheckCircle2 size={18} aria-hidden /> Exercise complete
              </h3>
              <p className="text-sm text-slate-700">
                Ended {localDateTime(session.completedAt) || '-'}. The After-Action Report has been generated and persisted as IR-T-001 evidence (CMMC
                IR.L2-3.6.3, retained 7 years).
              </p>
              <Tooltip text="Open the After-Action Report in a new tab. The HTML page is the formal evidence artifact - print to PDF for archival or email to your assessor.">
                <ServerFileLink file={api.tabletopAARHtmlUrl(session.id)} className="btn-primary">
                  <FileText size={14} aria-hidden /> Open After-Action Report
                </ServerFileLink>
              </Tooltip>
            </section>
          )}
        </div>
        <SideColumn detail={detail} action={action} />
      </div>
    </div>
  );
}

function documentsHref(): string {
  return window.location.pathname.endsWith('.html') ? '#/documents' : '/documents';
}

const COPIED_MS = 1500;

function JoinCodeChip({ code }: { code: string }) {
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(code);
    } catch {
      return;
    }
    setCopied(true);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(false), COPIED_MS);
  };
  return (
    <Tooltip text="Share this 6-character code with the participants who should join the exercise. They click Join with code on the exercises list and enter it.">
      <button type="button" onClick={() => void copy()} className="inline-flex items-center gap-1 rounded bg-slate-900 px-2 py-1 font-mono text-xs font-semibold text-white" aria-label={`Copy join code ${code}`}>
        JOIN: {code}
        {copied && <Check size={12} aria-hidden />}
      </button>
    </Tooltip>
  );
}
