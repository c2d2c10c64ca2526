import { CheckCircle2, Search } from 'lucide-react';
import { useRef, useState, type FormEvent } from 'react';
import { ActionButton, Dialog, ErrorBox, FormField, SubmitFooter, api, errorMessage, type TenantLookup } from '../../frame';
import { approveBody, canApprove, canResolve, type ApproveForm } from './partnerRules';

export function ApprovePartnerDialog({ onClose, onApproved }: { onClose: () => void; onApproved: () => void }) {
  const [form, setForm] = useState<ApproveForm>({ domain: '', tenantId: '', justification: '' });
  const [resolved, setResolved] = useState<TenantLookup | null>(null);
  const [error, setError] = useState('');
  const [busy, setBusy] = useState<'resolve' | 'approve' | null>(null);
  const domainRef = useRef<HTMLInputElement>(null);
  const set = (key: keyof ApproveForm, value: string) => setForm((f) => ({ ...f, [key]: value }));

  const resolve = async () => {
    if (busy || !canResolve(form.domain)) return;
    setBusy('resolve');
    setError('');
    setResolved(null);
    try {
      const tenant = await api.lookupPartnerTenant(form.domain.trim());
      setResolved(tenant);
      set('tenantId', tenant.tenantId);
    } catch (e) {
      setError(errorMessage(e));
    } finally {
      setBusy(null);
    }
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const checked = approveBody(form);
    if ('error' in checked) {
      setError(checked.error);
      return;
    }
    setBusy('approve');
    setError('');
    try {
      await api.addPartner(checked.body);
      onApproved();
    } catch (e) {
      setError(errorMessage(e));
      setBusy(null);
    }
  };

  return (
    <Dialog
      title="Approve external tenant for B2B collaboration"
      size="lg"
      onClose={onClose}
      onSubmit={(e) => void submit(e)}
      initialFocus={domainRef}
      footer={<SubmitFooter onCancel={onClose} submitLabel="Approve Partner" busy={busy === 'approve'} busyText="Approving…" disabled={!canApprove(form)} />}
    >
      <div className="space-y-3">
        <ErrorBox message={error} />
        <FormField label="Partner organization domain">
          {(control) => (
            <div className="flex gap-2">
              <input
                {...control}
                ref={domainRef}
                className="field"
                placeholder="partner.example"
                value={form.domain}
                onChange={(e) => set('domain', e.target.value)}
                onKeyDown={(e) => {
                  if (e.key === 'Enter') {
                    e.preventDefault();
                    void resolve();
                  }
                }}
              />
              <ActionButton icon={Search} busy={busy === 'resolve'} disabled={!canResolve(form.domain)} onClick={() => void resolve()}>
                Resolve
              </ActionButton>
            </div>
          )}
        </FormField>
        {resolved && (
          <div role="status" className="rounded-md border border-green-200 bg-green-50 px-3 py-2 text-sm text-green-900">
            <p className="flex items-center gap-2 font-semibold">
              <CheckCircle2 size={14} aria-hidden />
              Tenant resolved
            </p>
            <p>Display Name: {resolved.displayName || '-'}</p>
            <p>Tenant ID: {resolved.tenantId}</p>
            {resolved.federationBrandName && <p>Brand: {resolved.federationBrandName}</p>}
          </div>
        )}
        <FormField label="Tenant ID" hint="(or paste directly if you already have it)">
          <input className="field font-mono" value={form.tenantId} onChange={(e) => set('tenantId', e.target.value)} />
        </FormField>
        <FormField label="Business justification" required>
          <textarea
            rows={3}
            className="field"
            placeholder="Subcontract SC-2031 with Example Aero: shared engineering workspace for the drawings package."
            value={form.justification}
            onChange={(e) => set('justification', e.target.value)}
          />
        </FormField>
        <p className="text-xs text-slate-600">
          B2B collaboration will be allowed in <strong>both directions</strong> with this tenant: your users can invite their users as guests, and (if
          their tenant configures the same) their users can invite yours. CMMC AC.L2-3.1.20 satisfied: connection is verified, controlled, and
          logged.
        </p>
      </div>
    </Dialog>
  );
}
