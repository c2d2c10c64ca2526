import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createRef, useState } from 'react';
import { describe, expect, it } from 'vitest';
import { PasswordField } from './PasswordField';

function Field({ onValue, ...props }: Partial<Parameters<typeof PasswordField>[0]> & { onValue?: (value: string) => void }) {
  const [value, setValue] = useState('');
  return (
    <PasswordField
      label="New Password"
      autoComplete="new-password"
      {...props}
      value={value}
      onChange={(next) => {
        setValue(next);
        onValue?.(next);
      }}
    />
  );
}

describe('PasswordField', () => {
  it('is a masked control named by its label that reports what is typed', async () => {
    const typed: string[] = [];
    const ref = createRef<HTMLInputElement>();
    render(<Field inputRef={ref} onValue={(v) => typed.push(v)} />);
    const input = screen.getByLabelText('New Password');
    expect(input).toBe(ref.current);
    expect(input).toHaveAttribute('type', 'password');
    expect(input).toHaveAttribute('autocomplete', 'new-password');
    await userEvent.type(input, 'ab');
    expect(typed).toEqual(['a', 'ab']);
    expect(input).toHaveValue('ab');
  });

  it('reads its error and hint with the control', () => {
    render(<Field label="Passphrase" autoComplete="off" hint="12 or more characters." error="Too short." required />);
    const input = screen.getByLabelText(/Passphrase/);
    expect(input).toHaveAttribute('autocomplete', 'off');
    expect(input).toHaveAccessibleDescription('Too short. 12 or more characters.');
    expect(input).toHaveAttribute('aria-invalid', 'true');
    expect(input).toHaveAttribute('aria-required', 'true');
  });
});
