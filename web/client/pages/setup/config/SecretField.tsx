import { Eye, EyeOff, KeyRound } from 'lucide-react';
import { useState } from 'react';
import { FormField, StatusChip } from '../../../frame';

export interface SecretFieldProps {
  value: string;
  // A secret is stored on the server; its value never comes back to the page.
  secretSet: boolean;
  onChange: (value: string) => void;
}

// The client secret: hidden unless shown, never filled from the server, and kept out of the browser's
// form memory.
export function SecretField({ value, secretSet, onChange }: SecretFieldProps) {
  const [shown, setShown] = useState(false);
  return (
    <FormField
      label={
        <span className="inline-flex items-center gap-2">
          Client Secret
          {secretSet && (
            <StatusChip tone="green" icon={KeyRound}>
              Secret set
            </StatusChip>
          )}
        </span>
      }
      hint={secretSet ? 'A secret is stored on the server and is not shown. Type a new one only to replace it.' : undefined}
    >
      {(control) => (
        <div className="flex gap-2">
          <input
            {...control}
            className="field font-mono"
            type={shown ? 'text' : 'password'}
            autoComplete="off"
            spellCheck="false"
            data-private
            value={value}
            placeholder={secretSet ? '•••••••• (secret set - type to replace)' : 'Your client secret value'}
            onChange={(e) => onChange(e.target.value)}
          />
          <button type="button" className="btn-secondary" aria-pressed={shown} onClick={() => setShown((s) => !s)}>
            {shown ? <EyeOff size={14} aria-hidden /> : <Eye size={14} aria-hidden />}
            {shown ? 'hide' : 'show'}
          </button>
        </div>
      )}
    </FormField>
  );
}
