import { useState, type FormEvent } from 'react';
import { Dialog, ErrorBox, FormField, SubmitFooter, api, errorMessage, permissionFlags, type UserRecord } from '../../../frame';
import { accountFormFor, longEnough, newAccountForm, passwordTooShort, roleOptions, savePlan, setFlag, type AccountForm } from './accountForm';
import { EntraLinkField } from './EntraLinkField';
import { PasswordInput } from './PasswordInput';

interface Props {
  // null adds a new account.
  account: UserRecord | null;
  onClose: () => void;
  // Called after a save with a note for the page ("" when there is nothing to add).
  onSaved: (note: string) => void;
}

export function UserFormDialog({ account, onClose, onSaved }: Props) {
  const [form, setForm] = useState<AccountForm>(() => (account ? accountFormFor(account) : newAccountForm()));
  const [error, setError] = useState('');
  const [saving, setSaving] = useState(false);
  const editing = account !== null;
  const set = <K extends keyof AccountForm>(key: K, value: AccountForm[K]) => setForm((f) => ({ ...f, [key]: value }));

  const save = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    const plan = savePlan(form, account);
    if (plan.kind === 'refused') {
      setError(plan.error);
      return;
    }
    setSaving(true);
    setError('');
    try {
      if (plan.kind === 'create') {
        await api.createUser(plan.account);
        onSaved('');
      } else {
        await api.updateUser(plan.id, plan.changes);
        if (plan.newPassword) await api.resetPassword(plan.id, plan.newPassword);
        onSaved(plan.passwordIgnored ? `Saved ${form.username}. The password was not changed: a new password needs at least 8 characters.` : '');
      }
    } catch (e) {
      setError(errorMessage(e));
      setSaving(false);
    }
  };

  const shortOnEdit = editing && form.password.length > 0 && !longEnough(form.password);

  return (
    <Dialog
      title={editing ? `Edit - ${account.username}` : 'Add User'}
      size="lg"
      onClose={onClose}
      onSubmit={(e) => void save(e)}
      footer={<SubmitFooter onCancel={onClose} submitLabel="Save" busy={saving} busyText="Saving..." />}
    >
      <div className="space-y-3">
        <ErrorBox message={error} />
        {!editing && (
          <FormField label="Username" required>
            <input className="field" autoComplete="off" value={form.username} onChange={(e) => set('username', e.target.value)} />
          </FormField>
        )}
        <div className="grid grid-cols-2 gap-3">
          <FormField label="Full Name">
            <input className="field" value={form.full_name} onChange={(e) => set('full_name', e.target.value)} />
          </FormField>
          <FormField label="Email">
            <input type="email" className="field" value={form.email} onChange={(e) => set('email', e.target.value)} />
          </FormField>
          <FormField label="Role">
            <select className="field" value={form.role} onChange={(e) => set('role', e.target.value)}>
              {roleOptions(account?.role ?? '').map((role) => (
                <option key={role} value={role}>
                  {role}
                </option>
              ))}
            </select>
          </FormField>
          <FormField
            label={editing ? 'New Password (leave blank to keep)' : 'Password'}
            required={!editing}
            hint={shortOnEdit ? `${passwordTooShort}; a shorter one is not saved and the old password stays.` : undefined}
          >
            {(control) => <PasswordInput {...control} autoComplete="new-password" value={form.password} onChange={(e) => set('password', e.target.value)} />}
          </FormField>
        </div>
        {editing && <EntraLinkField form={form} onChange={setForm} onError={setError} />}
        {editing && (
          <fieldset className="space-y-2">
            <legend className="field-label">Permissions</legend>
            {permissionFlags.map((flag) => (
              <label key={flag.key} className="flex items-start gap-2 text-sm">
                <input
                  type="checkbox"
                  className="mt-1"
                  checked={form.permissions[flag.key] === true}
                  onChange={(e) => setForm((f) => setFlag(f, flag.key, e.target.checked))}
                />
                <span>
                  <span className="font-medium text-slate-900">{flag.label}</span>
                  <span className="block text-xs text-slate-600">{flag.description}</span>
                </span>
              </label>
            ))}
            <p className="text-xs text-slate-600">
              Admins inherit all permissions automatically. Non-admin users see nav items only when they hold the matching permission.
            </p>
          </fieldset>
        )}
      </div>
    </Dialog>
  );
}
