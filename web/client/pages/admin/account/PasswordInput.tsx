import { Eye, EyeOff } from 'lucide-react';
import { useState, type InputHTMLAttributes } from 'react';

// A password field with a show/hide toggle. The value lives in the form's state only: never logged,
// never put in an address, never stored.
export function PasswordInput({ className = '', ...props }: Omit<InputHTMLAttributes<HTMLInputElement>, 'type'>) {
  const [shown, setShown] = useState(false);
  return (
    <div className="relative">
      <input {...props} type={shown ? 'text' : 'password'} spellCheck="false" autoCapitalize="off" className={`field pr-9 ${className}`} />
      <button
        type="button"
        className="absolute inset-y-0 right-0 flex items-center px-2 text-slate-600 hover:text-slate-900"
        aria-label={shown ? 'Hide password' : 'Show password'}
        aria-pressed={shown}
        onClick={() => setShown((s) => !s)}
      >
        {shown ? <EyeOff size={14} aria-hidden /> : <Eye size={14} aria-hidden />}
      </button>
    </div>
  );
}
