import { CheckCircle2 } from 'lucide-react';
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { Dialog, ErrorBox, PasswordField, SubmitFooter, api, errorMessage } from '../../../frame';
import { passwordChangeError } from './accountForm';

const CLOSE_AFTER_MS = 1500;

export function ChangePasswordDialog({ onClose }: { onClose: () => void }) {
  const [current, setCurrent] = useState('');
  const [next, setNext] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [error, setError] = useState('');
  const [saving, setSaving] = useState(false);
  const [done, setDone] = useState(false);
  const firstRef = useRef<HTMLInputElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    if (!done) return;
    const timer = setTimeout(() => closeRef.current(), CLOSE_AFTER_MS);
    return () => clearTimeout(timer);
  }, [done]);

  const change = async (event: FormEvent) => {
    event.preventDefault();
    if (saving || done) return;
    const problem = passwordChangeError(next, confirmation);
    if (problem) {
      setError(problem);
      return;
    }
    setSaving(true);
    setError('');
    try {
      await api.changePassword(current, next);
      // The typed passwords are dropped as soon as they are no longer needed.
      setCurrent('');
      setNext('');
      setConfirmation('');
      setDone(true);
    } catch (e) {
      setError(errorMessage(e));
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog
      title="Change Password"
      size="sm"
      onClose={onClose}
      onSubmit={(e) => void change(e)}
      initialFocus={firstRef}
      footer={<SubmitFooter onCancel={onClose} submitLabel="Change" busy={saving} busyText="Saving..." hideSubmit={done} />}
    >
      {done ? (
        <p role="status" className="flex items-center gap-2 py-4 text-sm font-medium text-green-800">
          <CheckCircle2 size={16} aria-hidden />
          Password changed successfully!
        </p>
      ) : (
        <div className="space-y-3">
          <ErrorBox message={error} />
          <PasswordField label="Current Password" autoComplete="current-password" inputRef={firstRef} value={current} onChange={setCurrent} />
          <PasswordField label="New Password" autoComplete="new-password" value={next} onChange={setNext} />
          <PasswordField label="Confirm New Password" autoComplete="new-password" value={confirmation} onChange={setConfirmation} />
        </div>
      )}
    </Dialog>
  );
}
