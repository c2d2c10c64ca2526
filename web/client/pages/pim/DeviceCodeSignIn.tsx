import { Loader2 } from 'lucide-react';
import { CopyButton, SignInLink } from '../../frame';
import { verificationUri } from './deviceCode';

export interface SignIn {
  sessionId: string;
  userCode?: string;
  verificationUri?: string;
}

export function DeviceCodeSignIn({ signIn, onCancel }: { signIn: SignIn; onCancel: () => void }) {
  const address = verificationUri(signIn.verificationUri);
  return (
    <div className="rounded-md border border-brand-200 bg-brand-50 p-4 text-sm">
      <p className="text-slate-700">Your one-time sign-in code:</p>
      <div className="mt-1 flex items-center gap-2">
        <code className="rounded bg-white px-3 py-1 font-mono text-lg font-semibold tracking-widest text-slate-900">{signIn.userCode || '…'}</code>
        {signIn.userCode && <CopyButton text={signIn.userCode} label="Copy" />}
      </div>
      <p className="mt-3 text-slate-700">
        Open{' '}
        <SignInLink request={{ kind: 'device-code', url: address, userCode: signIn.userCode }} className="font-medium text-brand-700 underline">
          {address}
        </SignInLink>{' '}
        and enter the code above. Sign in with your Entra (GCC High) account.
      </p>
      <div className="mt-3 flex items-center justify-between gap-3">
        <p role="status" className="flex items-center gap-2 text-slate-600">
          <Loader2 size={14} className="animate-spin" aria-hidden />
          Waiting for you to complete sign-in…
        </p>
        <button type="button" className="btn-secondary" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </div>
  );
}
