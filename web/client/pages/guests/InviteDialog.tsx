import { useRef, useState, type FormEvent } from 'react';
import { CopyButton, Dialog, ErrorBox, FormField, SubmitFooter, api, errorMessage } from '../../frame';
import { emptyInviteForm, invitation, invitedBanner, type InviteForm, type InvitedBanner } from './invitation';

export function InviteDialog({ onClose, onInvited }: { onClose: () => void; onInvited: (banner: InvitedBanner) => void }) {
  const [form, setForm] = useState<InviteForm>(emptyInviteForm);
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  const emailRef = useRef<HTMLInputElement>(null);
  const set = <K extends keyof InviteForm>(key: K, value: InviteForm[K]) => setForm((f) => ({ ...f, [key]: value }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const checked = invitation(form);
    if ('error' in checked) {
      setError(checked.error);
      return;
    }
    setBusy(true);
    setError('');
    try {
      const answer = await api.inviteGuest(checked.invitation);
      onInvited(invitedBanner(answer, checked.invitation.email));
    } catch (e) {
      setError(errorMessage(e));
      setBusy(false);
    }
  };

  return (
    <Dialog
      title="Invite external guest"
      onClose={onClose}
      onSubmit={(e) => void submit(e)}
      initialFocus={emailRef}
      footer={<SubmitFooter onCancel={onClose} submitLabel="Send Invitation" busy={busy} busyText="Inviting..." />}
    >
      <div className="space-y-3">
        {error && (
          <div className="flex items-start gap-2">
            <ErrorBox message={error} className="flex-1" />
            <CopyButton text={error} />
          </div>
        )}
        <FormField label="Email address" required>
          <input ref={emailRef} type="email" className="field" placeholder="jane.doe@partner.example" value={form.email} onChange={(e) => set('email', e.target.value)} />
        </FormField>
        <div className="grid grid-cols-2 gap-3">
          <FormField label="First name" required>
            <input className="field" value={form.firstName} onChange={(e) => set('firstName', e.target.value)} />
          </FormField>
          <FormField label="Last name">
            <input className="field" value={form.lastName} onChange={(e) => set('lastName', e.target.value)} />
          </FormField>
        </div>
        <FormField label="Custom message (optional)">
          <textarea rows={3} className="field" placeholder="Hi Jane, welcome to our project workspace." value={form.customMessage} onChange={(e) => set('customMessage', e.target.value)} />
        </FormField>
        <label className="flex items-center gap-2 text-sm text-slate-700">
          <input type="checkbox" checked={form.sendInvitation} onChange={(e) => set('sendInvitation', e.target.checked)} />
          Send invitation email (uncheck to get the redemption URL only)
        </label>
        <p className="text-xs text-slate-600">
          The guest will receive an email from Microsoft asking them to accept. On acceptance they become a Guest user in your directory and can be
          granted access to SharePoint sites, Teams, and individual apps.
        </p>
      </div>
    </Dialog>
  );
}
