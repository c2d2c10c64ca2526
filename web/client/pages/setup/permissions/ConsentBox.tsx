import { ShieldCheck } from 'lucide-react';
import { api, ErrorBox, localDate, openSignInPage, SignInLink, Tooltip, useLoad, type AdminConsentStatus } from '../../../frame';
import { useFlow } from '../useFlow';
import { consentView, createConsentFlow } from './adminConsent';

const openConsentPage = (url: string) => openSignInPage({ kind: 'admin-consent', url });

export function ConsentBox() {
  const loaded = useLoad(() => api.getEntraAdminConsentStatus());
  const [flow, consent] = useFlow(() =>
    createConsentFlow({ status: () => api.getEntraAdminConsentStatus(), consentUrl: () => api.getEntraAdminConsentUrl() }, openConsentPage),
  );
  const status: AdminConsentStatus = (flow.step === 'answered' ? flow.status : loaded.data) ?? {};
  const waiting = flow.step === 'waiting';
  const view = consentView(status, waiting);
  const grantedOn = localDate(status.consentedAt);
  return (
    <div className={`rounded-md border p-3 text-xs ${view.granted ? 'border-emerald-200 bg-emerald-50' : 'border-amber-200 bg-amber-50'}`}>
      <p className="flex items-center gap-1 text-sm font-semibold text-slate-900">
        <ShieldCheck size={14} aria-hidden />
        {view.heading}
      </p>
      {view.granted ? (
        <p className="mt-1 text-slate-700">
          Granted on {grantedOn || '-'}
          {status.tenantId ? ` for tenant ${status.tenantId}` : ''}. End users can link their Entra account without per-user admin approval. If you
          add new delegated permissions to the app registration, run this again.
        </p>
      ) : (
        <p className="mt-1 text-slate-700">
          End users who try to link their Entra account will hit a "your admin must approve this app" prompt until tenant-wide consent is granted.{' '}
          <strong>Click the button below to grant it once</strong> - you'll need to sign in as a Global Admin or Privileged Role Admin and click
          Accept on the Microsoft consent page.
        </p>
      )}
      <div className="mt-2 flex flex-wrap items-center gap-2">
        <Tooltip text={view.tooltip}>
          <button type="button" className="btn-secondary" aria-disabled={waiting || undefined} onClick={() => !waiting && consent.grant()}>
            {view.buttonLabel}
          </button>
        </Tooltip>
        {flow.step === 'waiting' && flow.url && (
          <SignInLink request={{ kind: 'admin-consent', url: flow.url }} className="btn-link">
            Open the consent page
          </SignInLink>
        )}
      </div>
      {flow.step === 'failed' && <ErrorBox message={flow.error} className="mt-2" />}
    </div>
  );
}
