import type { ReactNode } from 'react';
import { ActionButton } from './ActionButton';

export interface SubmitFooterProps {
  onCancel: () => void;
  submitLabel: ReactNode;
  busy?: boolean;
  // The submit button's text while busy ("Saving...").
  busyText?: string;
  disabled?: boolean;
  // Once the form has done its work only "Cancel" is left.
  hideSubmit?: boolean;
}

// The footer of a form dialog: "Cancel" and the button that submits the dialog's form.
export function SubmitFooter({ onCancel, submitLabel, busy = false, busyText, disabled, hideSubmit = false }: SubmitFooterProps) {
  return (
    <>
      <button type="button" className="btn-secondary" onClick={onCancel}>
        Cancel
      </button>
      {!hideSubmit && (
        <ActionButton type="submit" variant="primary" busy={busy} busyText={busyText} disabled={disabled}>
          {submitLabel}
        </ActionButton>
      )}
    </>
  );
}
