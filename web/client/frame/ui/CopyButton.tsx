import { Check, Copy } from 'lucide-react';
import { useEffect, useRef, useState, type MouseEvent } from 'react';
import { copyText } from './copyText';

export interface CopyButtonProps {
  text: string | (() => string);
  size?: number;
  className?: string;
  label?: string;
}

const copiedFor = 1600;

export function CopyButton({ text, size = 11, className = '', label }: CopyButtonProps) {
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const onClick = async (event: MouseEvent) => {
    event.stopPropagation();
    event.preventDefault();
    const value = typeof text === 'function' ? text() : text;
    if (!value) return;
    if (!(await copyText(value))) return;
    setCopied(true);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(false), copiedFor);
  };

  const Icon = copied ? Check : Copy;
  return (
    <button
      type="button"
      onClick={onClick}
      title={copied ? 'Copied!' : 'Copy to clipboard'}
      aria-label={copied ? 'Copied!' : 'Copy to clipboard'}
      className={`inline-flex items-center gap-1 rounded px-1 py-0.5 text-xs text-slate-500 hover:bg-slate-100 hover:text-slate-800 ${copied ? 'text-emerald-600' : ''} ${className}`}
    >
      <Icon size={size} aria-hidden />
      {label !== undefined && <span>{copied ? 'Copied' : label}</span>}
    </button>
  );
}
