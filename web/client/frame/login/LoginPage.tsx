import { useEffect, useState, type FormEvent } from 'react';
import { useNavigate } from 'react-router-dom';
import { apiBaseUrl, errorMessage, getPublicConfig, type PublicConfig } from '../api';
import type { AppConfig } from '../appConfig';
import { ShieldMark } from '../layout/ShieldMark';
import { useSession } from '../session/SessionContext';
import { readStored, removeStored, storageKeys, writeStored } from '../storage';
import { ErrorBox } from '../ui/ErrorBox';
import { ServerDialog } from './ServerDialog';

export function LoginPage({ config }: { config: AppConfig }) {
  const { login } = useSession();
  const navigate = useNavigate();
  const [publicConfig, setPublicConfig] = useState<PublicConfig | null>(null);
  const [unreachable, setUnreachable] = useState('');
  const [username, setUsername] = useState(() => readStored(storageKeys.lastUsername) ?? '');
  const [password, setPassword] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  const [serverDialog, setServerDialog] = useState(false);

  useEffect(() => {
    getPublicConfig()
      .then(setPublicConfig)
      .catch((e: unknown) => setUnreachable(errorMessage(e, 'unreachable')));
  }, []);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError('');
    setBusy(true);
    try {
      await login(username, password);
      writeStored(storageKeys.lastUsername, username);
      navigate('/');
    } catch (e) {
      setError(errorMessage(e, 'Login failed'));
    } finally {
      setBusy(false);
    }
  };

  const forgetAccount = () => {
    removeStored(storageKeys.lastUsername);
    setUsername('');
    setPassword('');
  };

  const companyName = publicConfig?.companyName || config.companyName;
  const level = publicConfig?.cmmcLevel ? `Level ${publicConfig.cmmcLevel} ` : '';
  const overridden = !!readStored(storageKeys.serverUrl);

  return (
    <div className="flex min-h-full flex-col items-center justify-center bg-sidebar px-4 py-10">
      <div className="mb-6 flex flex-col items-center text-center">
        <ShieldMark size={52} />
        <h1 className="mt-3 text-2xl font-semibold text-white">{config.appName || 'Rizovor'}</h1>
        {companyName && <p className="mt-1 text-sm text-sidebar-text">{companyName}</p>}
        <p className="mt-1 text-xs tracking-wide text-sidebar-muted uppercase">CMMC {level}Compliance Platform</p>
      </div>

      <form onSubmit={submit} className="card w-full max-w-sm space-y-4 p-6 shadow-2xl" aria-label="Sign In">
        <h2 className="text-lg font-semibold text-slate-900">Sign In</h2>
        <ErrorBox message={error} />
        <div>
          <div className="flex items-baseline justify-between">
            <label htmlFor="login-username" className="field-label">
              Username
            </label>
            {username && (
              <button type="button" onClick={forgetAccount} className="btn-link">
                Use a different account
              </button>
            )}
          </div>
          <input
            id="login-username"
            className="field"
            placeholder="username"
            autoComplete="username"
            required
            value={username}
            onChange={(e) => setUsername(e.target.value)}
          />
        </div>
        <div>
          <label htmlFor="login-password" className="field-label">
            Password
          </label>
          <input
            id="login-password"
            type="password"
            className="field"
            placeholder="••••••••"
            autoComplete="current-password"
            required
            value={password}
            onChange={(e) => setPassword(e.target.value)}
          />
        </div>
        <button type="submit" className="btn-primary w-full py-2" disabled={busy}>
          {busy ? 'Signing in...' : 'Sign In'}
        </button>
      </form>

      <button
        type="button"
        onClick={() => setServerDialog(true)}
        className="mt-5 inline-flex flex-wrap items-center gap-1.5 rounded px-2 py-1 text-xs text-sidebar-text hover:text-white"
      >
        <span>Server: </span>
        <code className="rounded bg-sidebar-raised px-1.5 py-0.5 font-mono text-sky-200">{apiBaseUrl()}</code>
        {overridden && <span>(custom)</span>}
        <span>- Change</span>
      </button>
      {unreachable && <p className="mt-1 text-xs text-red-400"> Cannot reach server - click above to fix.</p>}
      {config.footerNote && <p className="mt-6 text-xs text-sidebar-muted">{config.footerNote}</p>}
      {serverDialog && <ServerDialog onClose={() => setServerDialog(false)} />}
    </div>
  );
}
