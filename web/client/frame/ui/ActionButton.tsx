import { Loader2, type LucideIcon } from 'lucide-react';
import type { ButtonHTMLAttributes, MouseEvent } from 'react';

export interface ActionButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  busy?: boolean;
  icon?: LucideIcon;
  variant?: 'primary' | 'secondary' | 'danger' | 'ghost';
  // The text while busy ("Saving..."); the usual text otherwise.
  busyText?: string;
}

const variantClass = { primary: 'btn-primary', secondary: 'btn-secondary', danger: 'btn-danger', ghost: 'btn-ghost' };

// A button for one action: a spinner and no clicks while it runs. Busy is aria-disabled rather than
// disabled, because a disabled button drops the keyboard focus to the page body; so busy wins over an
// owner's `disabled` that covers every action at once, the running one included.
export function ActionButton({ busy = false, icon: Icon, variant = 'secondary', busyText, type = 'button', className = '', onClick, disabled, children, ...rest }: ActionButtonProps) {
  const click = (event: MouseEvent<HTMLButtonElement>) => {
    if (busy) {
      event.preventDefault();
      return;
    }
    onClick?.(event);
  };
  return (
    <button
      type={type}
      aria-busy={busy || undefined}
      aria-disabled={busy || undefined}
      disabled={!busy && disabled}
      onClick={click}
      className={`${variantClass[variant]} ${className}`}
      {...rest}
    >
      {busy ? <Loader2 size={14} className="animate-spin" aria-hidden /> : Icon && <Icon size={14} aria-hidden />}
      {busy && busyText ? busyText : children}
    </button>
  );
}
