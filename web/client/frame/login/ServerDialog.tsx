import { CheckCircle2, X } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { apiBaseUrl, probeServerUrl, type ProbedServer } from '../api';
import { reloadPage } from '../api/pageReload';
import { readStored, removeStored, storageKeys, writeStored } from '../storage';
import { Spinner } from '../ui/Spinner';

export function ServerDialog({ onClose }: { onClose: () => void }) {
  const [url, setUrl] = useState(apiBaseUrl());
  const [testing, setTesting] = useState(false);
  const [error, setError] = useState('');
  const [probed, setProbed] = useState<ProbedServer | null>(null);
  const overridden = !!readStored(storageKeys.serverUrl);

  const test = async (event: FormEvent) => {
    event.preventDefault();
    setProbed(null);
    setError('');
    setTesting(true);
    try {
      setProbed(await probeServerUrl(url));
    } catch (e) {
      setError(e instanceof Error ? e.message : String(e));
    } finally {
      setTesting(false);
    }
  };

  // The tested address is stored, not whatever the field holds now.
  const save = () => {
    if (!probed) return;
    writeStored(storageKeys.serverUrl, probed.url);
    reloadPage();
  };

  const reset = () => {
    removeStored(storageKeys.serverUrl);
    reloadPage();
  };

  return (
    <div className="fixed inset-0 z-[900] grid place-items-center bg-slate-950/60 p-4">
      <form role="dialog" aria-modal="true" aria-label="Rizovor Server URL" onSubmit={test} className="card w-full max-w-lg p-6 shadow-2xl">
        <div className="flex items-start justify-between">
          <h2 className="text-lg font-semibold text-slate-900">Rizovor Server URL</h2>
          <button type="button" onClick={onClose} aria-label="Close" className="btn-ghost -m-1 p-1">
            <X size={18} />
          </button>
        </div>
        <p className="mt-2 text-sm text-slate-600">
          If your IT admin set up Rizovor on a different server, paste that URL here. The browser will reload pointed at it. Use this for
          connector mode (one primary + many users on a LAN/VPN).
        </p>
        <label htmlFor="server-url" className="field-label mt-4">
          Primary server URL
        </label>
        <input
          id="server-url"
          className="field font-mono"
          value={url}
          onChange={(e) => setUrl(e.target.value)}
          placeholder="https://rizovor.example.local:8443"
          autoFocus
        />
        {error && (
          <p role="alert" className="mt-2 text-sm text-red-600">
            {error}
          </p>
        )}
        {probed && (
          <div className="mt-3 rounded-md border border-emerald-200 bg-emerald-50 px-3 py-2 text-sm text-emerald-800">
            <div className="flex items-center gap-1.5 font-medium">
              <CheckCircle2 size={16} aria-hidden />
              {probed.appName} - {probed.companyName || '(no company name)'}
            </div>
            <div className="mt-0.5">CMMC Level {probed.cmmcLevel ?? '?'}. Click Save to use this server.</div>
          </div>
        )}
        <div className="mt-5 flex flex-wrap items-center justify-end gap-2">
          <button type="submit" className="btn-secondary" disabled={testing || !url}>
            {testing && <Spinner size={14} />}
            Test Connection
          </button>
          <button type="button" className="btn-primary" disabled={!probed} onClick={save}>
            Save &amp; Connect
          </button>
        </div>
        {overridden && (
          <button type="button" onClick={reset} className="btn-link mt-4">
            Reset to default (use the server that's hosting this page)
          </button>
        )}
      </form>
    </div>
  );
}
