import { X } from 'lucide-react';
import { useEffect, useRef, useState, type FormEvent } from 'react';

export interface ConfirmDescriptor {
  title?: string;
  message?: string;
  promptLabel?: string;
  defaultValue?: string;
  multiline?: boolean;
  requireInput?: boolean;
  confirmLabel?: string;
  cancelLabel?: string;
  destructive?: boolean;
  onConfirm: (value?: string) => void;
}

export interface ConfirmDialogProps {
  dialog: ConfirmDescriptor | null;
  onClose: () => void;
}

export function ConfirmDialog({ dialog, onClose }: ConfirmDialogProps) {
  const [value, setValue] = useState('');
  const fieldRef = useRef<HTMLInputElement & HTMLTextAreaElement>(null);
  const isPrompt = dialog?.promptLabel !== undefined;

  useEffect(() => {
    setValue(dialog?.defaultValue ?? '');
    if (dialog?.promptLabel !== undefined) fieldRef.current?.focus();
  }, [dialog]);

  if (!dialog) return null;

  const confirm = (event?: FormEvent) => {
    event?.preventDefault();
    if (isPrompt && dialog.requireInput && !value.trim()) return;
    // Closing first lets `onConfirm` open a follow-up dialog through the same descriptor.
    onClose();
    if (isPrompt) dialog.onConfirm(value);
    else dialog.onConfirm();
  };

  const title = dialog.title || (isPrompt ? 'Input required' : 'Confirm');
  const fieldId = 'confirm-dialog-field';
  return (
    <div className="fixed inset-0 z-[900] flex items-center justify-center bg-slate-950/50 p-4">
      <form
        role="dialog"
        aria-modal="true"
        aria-label={title}
        onSubmit={confirm}
        onClick={(e) => e.stopPropagation()}
        className="card w-full max-w-md p-5 shadow-xl"
      >
        <div className="flex items-start justify-between gap-4">
          <h2 className="text-base font-semibold text-slate-900">{title}</h2>
          <button type="button" onClick={onClose} aria-label="Close" className="btn-ghost -m-1 p-1">
            <X size={16} />
          </button>
        </div>
        {dialog.message && <p className="mt-2 text-sm whitespace-pre-line text-slate-600">{dialog.message}</p>}
        {isPrompt && (
          <div className="mt-4">
            <label htmlFor={fieldId} className="field-label">
              {dialog.promptLabel}
            </label>
            {dialog.multiline ? (
              <textarea id={fieldId} ref={fieldRef} rows={4} className="field" value={value} onChange={(e) => setValue(e.target.value)} />
            ) : (
              <input id={fieldId} ref={fieldRef} className="field" value={value} onChange={(e) => setValue(e.target.value)} />
            )}
          </div>
        )}
        <div className="mt-5 flex justify-end gap-2">
          <button type="button" onClick={onClose} className="btn-secondary">
            {dialog.cancelLabel || 'Cancel'}
          </button>
          <button type="submit" className={dialog.destructive ? 'btn-danger' : 'btn-primary'}>
            {dialog.confirmLabel || (isPrompt ? 'Submit' : 'Confirm')}
          </button>
        </div>
      </form>
    </div>
  );
}
