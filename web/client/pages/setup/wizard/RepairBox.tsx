import { ExternalLink, Loader2 } from 'lucide-react';
import { CopyButton, microsoftLinks, SignInLink } from '../../../frame';
import type { RepairState } from './repairFlow';

export function RepairBox({ state }: { state: RepairState }) {
  switch (state.step) {
    case 'idle':
      return null;
    case 'patching':
      return (
        <p role="status" className="flex items-center gap-2 rounded-md border border-slate-200 bg-slate-50 px-3 py-2 text-xs text-slate-700">
          <Loader2 size={12} className="animate-spin" aria-hidden /> Patching app registration...
        </p>
      );
    case 'signing-in': {
      const address = state.verificationUri || microsoftLinks.deviceLogin;
      return (
        <div className="space-y-2 rounded-md border border-sky-200 bg-sky-50 px-3 py-2 text-xs text-sky-900">
          <p className="font-semibold">Sign in as Global Admin to authorize the repair</p>
          <div className="flex items-center gap-2">
            <code className="rounded bg-white px-2 py-1 font-mono text-base font-semibold tracking-widest">{state.userCode || '…'}</code>
            {state.userCode && <CopyButton text={state.userCode} label="Copy code" />}
          </div>
          <p>
            Open{' '}
            <a href={address} target="_blank" rel="noopener noreferrer" className="underline">
              {address}
            </a>
            , sign in as Global Admin, enter the code above. Repair will run automatically when sign-in completes.
          </p>
        </div>
      );
    }
    case 'success':
      return (
        <div role="status" className="space-y-1 rounded-md border border-emerald-200 bg-emerald-50 px-3 py-2 text-xs text-emerald-900">
          <p className="font-semibold">{state.message}</p>
          {state.fixes.length > 0 && (
            <ul className="list-disc pl-5">
              {state.fixes.map((fix) => (
                <li key={fix}>{fix}</li>
              ))}
            </ul>
          )}
          {state.consentUrl && (
            <SignInLink request={{ kind: 'admin-consent', url: state.consentUrl }} className="btn-secondary mt-1">
              <ExternalLink size={14} aria-hidden /> Grant Admin Consent (as Global Admin)
            </SignInLink>
          )}
        </div>
      );
    case 'failure':
      return (
        <p role="alert" className="rounded-md border border-red-200 bg-red-50 px-3 py-2 text-xs text-red-800">
          {state.error}
        </p>
      );
  }
}
