import { RefreshCw, ShieldCheck } from 'lucide-react';
import { ActionButton } from '../../frame';
import type { AutoVerify } from './useAutoVerify';
import { verificationSummary } from './model/verificationSummary';

const pieceTone = {
  green: 'text-emerald-700',
  yellow: 'text-amber-700',
  red: 'text-red-700',
  grey: 'text-slate-600',
  blue: 'text-sky-700',
};

function Summary({ verify }: { verify: AutoVerify }) {
  if (verify.verifying) {
    return <span>Running automated verification against Microsoft Graph - checking each scriptable control…</span>;
  }
  if (verify.error) return <span className="text-red-700">Verification failed: {verify.error}</span>;
  if (verify.result) {
    const summary = verificationSummary(verify.result);
    return (
      <span className="flex flex-wrap items-center gap-x-2 gap-y-1">
        <span className="font-medium">Ran {summary.total} checks:</span>
        {summary.pieces.map((p) => (
          <span key={p.text} className={`${pieceTone[p.tone]} ${p.hover ? 'cursor-help underline decoration-dotted' : ''}`} title={p.hover}>
            {p.text}
          </span>
        ))}
        {summary.time && <span className="text-slate-500">· {summary.time}</span>}
      </span>
    );
  }
  return <span>Verification runs automatically on first visit. Click below to re-run any time.</span>;
}

// Administrators only: the state of automated verification and the button that re-runs it.
export function VerificationBar({ verify }: { verify: AutoVerify }) {
  return (
    <div data-tour="compliance-autoverify" className="card mb-4 flex flex-wrap items-center justify-between gap-3 px-4 py-3 text-sm text-slate-700">
      <div className="flex min-w-0 items-start gap-2">
        <ShieldCheck size={18} className="mt-0.5 shrink-0 text-brand-600" aria-hidden />
        <Summary verify={verify} />
      </div>
      <ActionButton icon={RefreshCw} busy={verify.verifying} busyText="Verifying…" onClick={verify.run}>
        Re-verify All
      </ActionButton>
    </div>
  );
}
