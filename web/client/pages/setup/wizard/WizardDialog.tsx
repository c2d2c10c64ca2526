import { AlertTriangle, CheckCircle2, Loader2, LogIn, RotateCcw, XCircle } from 'lucide-react';
import { useLayoutEffect, useRef, useState } from 'react';
import { api, CopyButton, Dialog, FormField, microsoftLinks } from '../../../frame';
import { Note } from '../Section';
import { useFlow } from '../useFlow';
import { createWizardRun, type WizardState } from './wizardMachine';
import { defaultDisplayName, redirectUriFor, type WizardForm } from './wizardRequests';

export interface WizardDialogProps {
  onClose: () => void;
  // The page reads the wizard status again once a tenant is provisioned.
  onProvisioned: () => void;
}

// The first-run wizard; closing it ends its polling and drops answers still on their way.
export function WizardDialog({ onClose, onProvisioned }: WizardDialogProps) {
  const [state, wizard] = useFlow(() =>
    createWizardRun(
      {
        start: (body) => api.wizardStart(body),
        sessionStatus: (sessionId) => api.wizardSessionStatus(sessionId),
        provision: (body) => api.wizardProvision(body),
      },
      onProvisioned,
    ),
  );
  const [form, setForm] = useState<WizardForm>(() => ({ tenant: '', displayName: defaultDisplayName, appBaseUrl: window.location.origin }));
  const close = () => {
    wizard.close();
    onClose();
  };
  return (
    <Dialog title="Rizovor First-Run Setup" size="lg" onClose={close}>
      <p className="mb-3 text-sm text-slate-600">Creates the Entra app registration in your GCC High tenant.</p>
      <WizardStep state={state} form={form} setForm={setForm} onStart={() => wizard.start(form)} onTryAgain={wizard.tryAgain} onDone={close} />
    </Dialog>
  );
}

interface StepProps {
  state: WizardState;
  form: WizardForm;
  setForm: (form: WizardForm) => void;
  onStart: () => void;
  onTryAgain: () => void;
  onDone: () => void;
}

function WizardStep({ state, form, setForm, onStart, onTryAgain, onDone }: StepProps) {
  switch (state.step) {
    case 'intro':
      return <Intro form={form} setForm={setForm} starting={state.starting} onStart={onStart} />;
    case 'waiting':
      return <Waiting userCode={state.session.userCode} verificationUri={state.session.verificationUri} />;
    case 'provisioning':
      return (
        <div role="status" className="space-y-2 text-sm text-slate-700">
          <p className="flex items-center gap-2 font-semibold">
            <Loader2 size={16} className="animate-spin" aria-hidden /> Creating app registration…
          </p>
          {state.account && <p>Signed in as {state.account}</p>}
          <p className="text-xs text-slate-600">
            Creating the app, generating a 2-year client secret, creating the service principal, granting admin consent for 15 permissions, and
            assigning Identity Governance Administrator. Takes ~10 seconds.
          </p>
        </div>
      );
    case 'done':
      return (
        <div className="space-y-2 text-sm text-slate-700">
          <p className="flex items-center gap-1 font-semibold text-emerald-800">
            <CheckCircle2 size={16} aria-hidden /> Tenant provisioned
          </p>
          <ul className="space-y-0.5 text-xs">
            <li>Tenant: {state.saved.tenantId || '-'}</li>
            <li>App Client ID: {state.saved.clientId || '-'}</li>
            <li>Display Name: {state.saved.displayName || '-'}</li>
          </ul>
          {state.assignErrors.length > 0 && (
            <Note tone="warning">
              Note: some permission grants reported issues. This is usually harmless (e.g. already-granted) but worth reviewing:
              <ul className="mt-1 list-disc pl-5">
                {state.assignErrors.map((e) => (
                  <li key={e}>{e}</li>
                ))}
              </ul>
            </Note>
          )}
          <p>Rizovor is now connected to your tenant. You can close this window.</p>
          <button type="button" className="btn-primary" onClick={onDone}>
            Done
          </button>
        </div>
      );
    case 'error':
      return (
        <div className="space-y-2 text-sm">
          <p className="flex items-center gap-1 font-semibold text-red-800">
            <XCircle size={16} aria-hidden /> Setup failed
          </p>
          <p role="alert" className="rounded-md border border-red-200 bg-red-50 px-3 py-2 text-red-800">
            {state.message}
          </p>
          <button type="button" className="btn-secondary" onClick={onTryAgain}>
            <RotateCcw size={14} aria-hidden /> Try Again
          </button>
        </div>
      );
  }
}

function Intro({ form, setForm, starting, onStart }: { form: WizardForm; setForm: (form: WizardForm) => void; starting: boolean; onStart: () => void }) {
  return (
    <form
      className="space-y-3 text-sm text-slate-700"
      onSubmit={(e) => {
        e.preventDefault();
        onStart();
      }}
    >
      <p>
        This one-time setup links Rizovor to your Microsoft 365 GCC High tenant. The app takes care of creating the registration, client secret,
        and all required permissions for you.
      </p>
      <Note tone="warning">
        <span className="flex items-center gap-1 font-semibold">
          <AlertTriangle size={12} aria-hidden /> Sign in as a Global Administrator
        </span>
        The account you enter on the device-code page must hold the Global Administrator role. Other accounts are rejected with “Need admin
        approval.”
      </Note>
      <div>
        <p className="font-medium">What happens:</p>
        <ol className="mt-1 list-decimal space-y-0.5 pl-5 text-xs">
          <li>You click Start. We show you a short code.</li>
          <li>Open {microsoftLinks.deviceLogin} on any device, sign in as Global Admin and enter the code.</li>
          <li>We create the Rizovor app registration, grant it all required permissions, assign Identity Governance Administrator, and save the credentials.</li>
          <li>Rizovor restarts its Graph connection using the new app. You're done.</li>
        </ol>
      </div>
      <FormField label={<>Tenant ID or domain <span className="font-normal text-slate-600">(optional - leave blank to pick on sign-in)</span></>}>
        <input className="field" value={form.tenant} onChange={(e) => setForm({ ...form, tenant: e.target.value })} />
      </FormField>
      <FormField label="App registration display name">
        <input className="field" value={form.displayName} onChange={(e) => setForm({ ...form, displayName: e.target.value })} />
      </FormField>
      <FormField
        label={<>App base URL <span className="font-normal text-slate-600">(where users browse to this app)</span></>}
        hint={`The redirect URI ${redirectUriFor(form.appBaseUrl)} will be added to the app registration.`}
      >
        <input className="field font-mono" value={form.appBaseUrl} onChange={(e) => setForm({ ...form, appBaseUrl: e.target.value })} />
      </FormField>
      <button type="submit" className="btn-primary" aria-disabled={starting || undefined} aria-busy={starting || undefined}>
        {starting ? <Loader2 size={14} className="animate-spin" aria-hidden /> : <LogIn size={14} aria-hidden />}
        Start sign-in as Global Admin
      </button>
    </form>
  );
}

function Waiting({ userCode, verificationUri }: { userCode: string; verificationUri: string }) {
  const address = verificationUri || microsoftLinks.deviceLogin;
  // The start button this view replaced had the focus; the code's Copy button (or the address) is next.
  const box = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    box.current?.querySelector<HTMLElement>('button, a[href]')?.focus();
  }, []);
  return (
    <div ref={box} className="space-y-3 text-sm text-slate-700">
      <p>Your one-time sign-in code:</p>
      <div className="flex items-center gap-2">
        <code className="rounded-md bg-slate-100 px-3 py-2 font-mono text-xl font-semibold tracking-widest text-slate-900" data-testid="wizard-user-code">
          {userCode || '…'}
        </code>
        {userCode && <CopyButton text={userCode} size={14} label="Copy code" />}
      </div>
      <p>
        Open{' '}
        <a href={address} target="_blank" rel="noopener noreferrer" className="font-medium text-brand-700 underline">
          {address}
        </a>{' '}
        on any device, sign in as your Global Admin, and enter the code above.
      </p>
      <p role="status" className="flex items-center gap-2 text-slate-600">
        <Loader2 size={14} className="animate-spin" aria-hidden /> Waiting for you to complete sign-in…
      </p>
    </div>
  );
}
