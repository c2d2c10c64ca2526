import { Mail, RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, CopyButton, Dialog, ErrorBox, FormField, api, useLoad, type UserRecord } from '../../../frame';
import { bodyWithPassword, draftLeavesPasswordOut, mailtoHref, recipientLine } from './welcomeMessage';

// The message comes from the server without the temporary password; the page adds the password to the text
// shown and copied, so it never travels in a request address or in the mail draft's address.
export function WelcomeDialog({ account, onClose }: { account: UserRecord; onClose: () => void }) {
  const load = useLoad(() => api.getWelcomePayload(account.id), [account.id]);
  const [tempPassword, setTempPassword] = useState('');
  const [shownPassword, setShownPassword] = useState('');
  const message = load.data;
  const body = message ? bodyWithPassword(message.body, shownPassword) : '';
  const href = message ? mailtoHref(message) : null;

  const regenerate = async () => {
    await load.reload();
    setShownPassword(tempPassword);
  };

  return (
    <Dialog
      title={`Welcome message for ${account.username}`}
      size="lg"
      closeLabel="Close dialog"
      onClose={onClose}
      footer={
        <>
          <button type="button" className="btn-secondary" onClick={onClose}>
            Close
          </button>
          <CopyButton text={() => body} label="Copy body" className="btn-secondary" />
          {href ? (
            <a href={href} className="btn-primary">
              <Mail size={14} aria-hidden />
              Open in email
            </a>
          ) : (
            <button type="button" className="btn-primary" disabled>
              <Mail size={14} aria-hidden />
              Open in email
            </button>
          )}
        </>
      }
    >
      <div className="space-y-3">
        <p className="text-sm text-slate-600">
          Generates a login + Entra-link message you can paste or email to this user. If you just reset their password, fill in the temp password
          below so it&apos;s included in the message.
        </p>
        <div className="flex items-end gap-2">
          <FormField label="Temp password (optional)" className="flex-1">
            <input className="field" autoComplete="off" spellCheck="false" value={tempPassword} onChange={(e) => setTempPassword(e.target.value)} />
          </FormField>
          <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void regenerate()}>
            Regenerate
          </ActionButton>
        </div>
        <ErrorBox message={load.error} />
        <FormField label="Subject">
          <input className="field" readOnly value={message?.subject ?? ''} />
        </FormField>
        <FormField label="Body">
          <textarea className="field font-mono text-xs" rows={14} readOnly value={body} />
        </FormField>
        <p className="text-sm text-slate-700">{recipientLine(message?.to)}</p>
        {shownPassword && <p className="text-xs text-slate-600">{draftLeavesPasswordOut}</p>}
      </div>
    </Dialog>
  );
}

