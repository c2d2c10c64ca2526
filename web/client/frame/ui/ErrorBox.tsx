import { AlertCircle } from 'lucide-react';

// The red box for a failed load or change; renders nothing without a message.
export function ErrorBox({ message, className = '' }: { message?: string | null; className?: string }) {
  if (!message) return null;
  return (
    <div role="alert" className={`flex items-start gap-2 rounded-md border border-red-200 bg-red-50 px-3 py-2 text-sm text-red-700 ${className}`}>
      <AlertCircle size={16} className="mt-0.5 shrink-0" aria-hidden />
      <span className="whitespace-pre-line">{message}</span>
    </div>
  );
}
