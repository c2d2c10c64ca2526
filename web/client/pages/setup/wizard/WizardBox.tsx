import { AlertTriangle, ExternalLink, Link2, Play, ShieldAlert, Wrench } from 'lucide-react';
import { useState } from 'react';
import { api, appRegistrationPortalUrl, SignInLink, StatusChip, useLoad, type WizardStatus } from '../../../frame';
import { Note } from '../Section';
import { useFlow } from '../useFlow';
import { createRepairFlow } from './repairFlow';
import { RepairBox } from './RepairBox';
import { WizardDialog } from './WizardDialog';
import { webLink } from './webLink';

export function WizardBox() {
  // The status only adds to the box; a failure leaves it as for a first-time setup.
  const status = useLoad(() => api.wizardStatus().catch((): WizardStatus => ({})));
  const [open, setOpen] = useState(false);
  const [repair, repairs] = useFlow(() =>
    createRepairFlow({
      fixRedirectUri: () => api.wizardFixRedirectUri(),
      repairAuto: () => api.wizardRepairAppRegistration(),
      repairViaAdminStart: () => api.wizardRepairViaAdminStart(),
      sessionStatus: (sessionId) => api.wizardSessionStatus(sessionId),
      repairViaAdminApply: (sessionId) => api.wizardRepairViaAdminApply(sessionId),
    }),
  );
  const wizard = status.data ?? {};
  const provisioned = wizard.provisioned === true;
  const consentUrl = webLink(wizard.adminConsentUrl);
  const clientId = wizard.clientId ?? '';
  const busy = repair.step === 'patching' || repair.step === 'signing-in';
  return (
    <div className="space-y-3 rounded-md border border-slate-200 p-3 text-xs text-slate-700" data-tour="setup-wizard">
      <p className="flex items-center gap-2 text-sm font-semibold text-slate-900">
        Tenant Setup Wizard
        {provisioned && <StatusChip tone="green">Provisioned</StatusChip>}
      </p>
      <p>
        {provisioned
          ? `Tenant ${wizard.tenantId || '-'} is linked. Run the wizard again only if you need to re-provision or switch tenants.`
          : 'First-time setup. Sign in once as a Global Admin - the wizard creates the app registration, client secret, and grants all required permissions (including Identity Governance Administrator) in your GCC High tenant automatically. No PowerShell, no pasting values.'}
      </p>
      <Note tone="warning">
        <span className="flex items-center gap-1 font-semibold">
          <ShieldAlert size={12} aria-hidden /> You must sign in as a Global Administrator
        </span>
        Both sign-in buttons open a Microsoft sign-in screen. The account you use there must hold the <strong>Global Administrator</strong> role;
        other accounts are rejected with “Need admin approval.” Use the tenant's primary admin account, typically the one in the tenant's
        onmicrosoft domain, or one made Global Administrator through PIM.
      </Note>
      <div className="flex flex-wrap gap-2">
        <button type="button" className="btn-primary" onClick={() => setOpen(true)}>
          <Play size={14} aria-hidden />
          {provisioned ? 'Re-run Setup Wizard' : 'Run Setup Wizard'}
        </button>
        {consentUrl && (
          <SignInLink request={{ kind: 'admin-consent', url: consentUrl }} className="btn-secondary">
            <ExternalLink size={14} aria-hidden /> Grant Admin Consent (as Global Admin)
          </SignInLink>
        )}
        <button type="button" className="btn-secondary" aria-disabled={busy || undefined} onClick={() => !busy && repairs.fixRedirectUri()}>
          <Link2 size={14} aria-hidden /> Fix Redirect URI
        </button>
        <button type="button" className="btn-secondary" aria-disabled={busy || undefined} onClick={() => !busy && repairs.repairAuto()}>
          <Wrench size={14} aria-hidden /> Repair (auto)
        </button>
        <button type="button" className="btn-secondary" aria-disabled={busy || undefined} onClick={() => !busy && repairs.repairViaAdmin()}>
          <AlertTriangle size={14} aria-hidden /> Repair (Global Admin sign-in)
        </button>
        {clientId && (
          <a href={appRegistrationPortalUrl(clientId)} target="_blank" rel="noopener noreferrer" className="btn-secondary">
            <ExternalLink size={14} aria-hidden /> Open App Registration in Portal
          </a>
        )}
      </div>
      <RepairBox state={repair} />
      <p>
        <strong>Grant Admin Consent</strong>: opens Microsoft's consent screen for this app registration ({clientId ? `${clientId.slice(0, 8)}…` : '-'}).
        A Global Admin clicks Accept once; afterwards, standard users can sign in and link their Entra accounts without the “Need admin approval”
        prompt. Required when adding new API permissions or when the app was created outside this wizard.
      </p>
      <p>
        <strong>Run Setup Wizard</strong>: only needed when provisioning a brand-new tenant (creates a new app registration). If your tenant is
        already provisioned, prefer Grant Admin Consent instead.
      </p>
      {open && <WizardDialog onClose={() => setOpen(false)} onProvisioned={() => void status.reload({ silent: true })} />}
    </div>
  );
}
