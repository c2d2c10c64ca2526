import { useLayoutEffect, useRef, useState, type FormEvent } from 'react';
import { httpsRequiredMessage, normaliseServerAddress } from './address';
import { primaryButton } from './buttonStyles';
import { failureText } from './failureText';
import { shellCommands } from './shellCommands';
import { storedServerUrl } from './startup';

export const unreachableMessage =
  'Could not reach the Rizovor server at that URL. Check the address with your IT administrator.';

export function ConnectForm({ navigate }: { navigate: (url: string) => void }) {
  const [serverInput, setServerInput] = useState('');
  const [connecting, setConnecting] = useState(false);
  const [connectError, setConnectError] = useState('');
  const [connectCause, setConnectCause] = useState('');
  const busy = useRef(false);
  const field = useRef<HTMLInputElement>(null);
  // The field takes the focus when the card opens. Not through autoFocus: only React focuses such a field
  // when it mounts; the renderer the pages ship with leaves it to the browser, which does not for a field
  // added after the document loaded.
  useLayoutEffect(() => field.current?.focus(), []);

  async function connect(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    if (busy.current) return;
    setConnectError('');
    setConnectCause('');
    const address = normaliseServerAddress(serverInput);
    if (address.kind === 'empty') return;
    if (address.kind === 'insecure') {
      setConnectError(httpsRequiredMessage);
      return;
    }
    busy.current = true;
    setConnecting(true);
    try {
      const answer = await shellCommands.validateServer(address.url);
      if (answer?.reachable !== true) {
        setConnectError(unreachableMessage);
        setConnectCause(typeof answer?.cause === 'string' ? answer.cause : '');
        return;
      }
      // The window goes where the shell's address rule says, the same text it probed and stored.
      const stored = storedServerUrl(await shellCommands.setServerConfig(address.url));
      navigate(stored ?? address.url);
    } catch (error) {
      setConnectError(failureText(error, 'Connection failed.'));
    } finally {
      busy.current = false;
      setConnecting(false);
    }
  }

  const blank = serverInput.trim() === '';
  return (
    <form onSubmit={(event) => void connect(event)} noValidate>
      <label htmlFor="server-url" className="mb-1.5 block text-sm font-medium text-slate-200">
        Server URL
      </label>
      <input
        id="server-url"
        type="text"
        ref={field}
        inputMode="url"
        spellCheck="false"
        autoComplete="off"
        autoCapitalize="off"
        autoCorrect="off"
        placeholder="rizovor.yourcompany.example"
        value={serverInput}
        onChange={(event) => setServerInput(event.target.value)}
        aria-invalid={connectError !== ''}
        aria-describedby="server-url-examples connect-error"
        className="w-full rounded-lg border border-white/15 bg-slate-950/60 px-3 py-2.5 text-slate-100 placeholder:text-slate-500 focus:border-blue-400 focus:ring-2 focus:ring-blue-400/30 focus:outline-none"
      />
      <p id="server-url-examples" className="mt-2 text-xs text-slate-400">
        Examples: <code className="rounded bg-white/5 px-1 py-0.5 font-mono text-slate-300">rizovor.acme.example</code>{' '}
        or <code className="rounded bg-white/5 px-1 py-0.5 font-mono text-slate-300">https://grc.example.com</code>
      </p>
      <div id="connect-error" aria-live="assertive">
        {connectError !== '' && (
          <div className="mt-3 rounded-lg border border-red-500/40 bg-red-500/10 px-3 py-2 text-sm text-red-200">
            <p>{connectError}</p>
            {connectCause !== '' && <p className="mt-1 text-red-100/80">{connectCause}</p>}
          </div>
        )}
      </div>
      <button type="submit" disabled={connecting || blank} className={`${primaryButton} mt-4 w-full py-2.5`}>
        {connecting ? 'Connecting...' : 'Connect'}
      </button>
    </form>
  );
}
