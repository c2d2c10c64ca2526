import { CheckCircle2, RefreshCw, XCircle } from 'lucide-react';
import { useEffect, useState } from 'react';
import { Tooltip, api, useAction } from '../../frame';

type Phase = 'idle' | 'busy' | 'ok' | 'failed';
const SHOW_RESULT_MS = 4000;

export function GraphTokenButton() {
  const [phase, setPhase] = useState<Phase>('idle');
  const action = useAction();

  useEffect(() => {
    if (phase !== 'ok' && phase !== 'failed') return;
    const timer = setTimeout(() => setPhase('idle'), SHOW_RESULT_MS);
    return () => clearTimeout(timer);
  }, [phase]);

  const refresh = async () => {
    if (phase === 'busy') return;
    setPhase('busy');
    // The caption on the focused button changes quietly; the frame's live region says the outcome.
    const done = await action.run('graph-token', () => api.refreshGraphToken(), { reload: false, announce: 'Graph token refreshed.' });
    setPhase(done ? 'ok' : 'failed');
  };

  const look = {
    idle: { text: 'Refresh Graph Token', icon: <RefreshCw size={14} aria-hidden />, className: 'btn-secondary' },
    busy: { text: 'Refresh Graph Token', icon: <RefreshCw size={14} className="animate-spin" aria-hidden />, className: 'btn-secondary' },
    ok: { text: 'Token Refreshed', icon: <CheckCircle2 size={14} aria-hidden />, className: 'btn-secondary text-green-800' },
    failed: { text: 'Failed', icon: <XCircle size={14} aria-hidden />, className: 'btn-secondary text-red-700' },
  }[phase];

  return (
    <Tooltip text="Use after adding new Azure AD app permissions">
      <button type="button" className={look.className} aria-busy={phase === 'busy' || undefined} onClick={() => void refresh()}>
        {look.icon}
        <span>{look.text}</span>
      </button>
    </Tooltip>
  );
}
