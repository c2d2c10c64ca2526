import { RefreshCw } from 'lucide-react';
import { useEffect, useState } from 'react';
import { ActionButton, api, Tooltip, useAction } from '../../../frame';

const shownFor = 5000;
type TokenLine = { kind: 'idle' } | { kind: 'running' } | { kind: 'done' } | { kind: 'failed' };

export function GraphTokenRefresh() {
  const [line, setLine] = useState<TokenLine>({ kind: 'idle' });
  const action = useAction();

  useEffect(() => {
    if (line.kind !== 'done') return;
    const timer = setTimeout(() => setLine({ kind: 'idle' }), shownFor);
    return () => clearTimeout(timer);
  }, [line]);

  const refresh = async () => {
    if (line.kind === 'running') return;
    setLine({ kind: 'running' });
    // The frame's live region says the outcome; the line beside the button keeps it in view.
    const done = await action.run('graph-token', () => api.refreshGraphToken(), { reload: false, announce: 'Graph token cache cleared.' });
    setLine({ kind: done ? 'done' : 'failed' });
  };

  return (
    <div className="flex flex-wrap items-center gap-2 text-xs">
      <Tooltip text="Clears the Graph API token cache. Required after granting new Azure AD permissions or re-running admin consent - without this, the app keeps using the cached token from before the grant and the new permissions don't take effect until the next 1-hour token expiry.">
        <ActionButton icon={RefreshCw} busy={line.kind === 'running'} onClick={() => void refresh()}>
          Refresh Graph Token
        </ActionButton>
      </Tooltip>
      <span className={line.kind === 'failed' ? 'text-red-700' : 'text-slate-700'}>
        {line.kind === 'running' && 'Refreshing...'}
        {line.kind === 'done' && 'Graph token cache cleared. Next Graph call will use fresh permissions.'}
        {line.kind === 'failed' && `Failed: ${action.error}`}
      </span>
    </div>
  );
}
