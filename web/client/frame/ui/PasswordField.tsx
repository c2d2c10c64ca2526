import type { ReactNode, Ref } from 'react';
import { FormField } from './FormField';

export interface PasswordFieldProps {
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  // "off" for a passphrase that a password manager should neither offer nor keep.
  autoComplete: 'current-password' | 'new-password' | 'off';
  inputRef?: Ref<HTMLInputElement>;
  hint?: ReactNode;
  error?: string | null;
  required?: boolean;
  className?: string;
}

// A masked text field inside the frame's labelled field.
export function PasswordField({ label, value, onChange, autoComplete, inputRef, hint, error, required, className }: PasswordFieldProps) {
  return (
    <FormField label={label} hint={hint} error={error} required={required} className={className}>
      <input ref={inputRef} type="password" className="field" autoComplete={autoComplete} value={value} onChange={(e) => onChange(e.target.value)} />
    </FormField>
  );
}
