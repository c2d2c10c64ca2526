import { CheckCircle2, X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { api, errorMessage, localDateTime, SafeHtml, Spinner, useBusy, type OnboardingTask } from '../../frame';
import { isDone, taskBody } from './onboarding';

export interface TaskDialogProps {
  task: OnboardingTask;
  companyName: string;
  onClose: () => void;
}

// One onboarding item to read and, unless it ticks itself, sign off.
export function TaskDialog({ task, companyName, onClose }: TaskDialogProps) {
  const [busy, run] = useBusy();
  const [error, setError] = useState('');
  const done = isDone(task);
  const mapping = Array.isArray(task.cmmcMapping) ? task.cmmcMapping : [];

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === 'Escape') onClose();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onClose]);

  const attest = () =>
    run(async () => {
      setError('');
      try {
        await api.attestOnboardingTask(task.key);
        onClose();
      } catch (e) {
        setError(errorMessage(e));
      }
    });

  return (
    <div className="fixed inset-0 z-[800] flex items-center justify-center bg-slate-950/50 p-4" onClick={onClose}>
      <div
        role="dialog"
        aria-modal="true"
        aria-label={task.title}
        onClick={(e) => e.stopPropagation()}
        className="card flex max-h-[90vh] w-full max-w-2xl flex-col shadow-xl"
      >
        <div className="flex items-start justify-between gap-4 border-b border-slate-100 px-5 py-4">
          <div className="flex items-center gap-2">
            <h2 className="text-base font-semibold text-slate-900">{task.title}</h2>
            {done && (
              <span className="inline-flex items-center gap-1 rounded-full bg-emerald-50 px-2 py-0.5 text-xs font-medium text-emerald-700">
                <CheckCircle2 size={12} aria-hidden />
                Done
              </span>
            )}
          </div>
          <button type="button" onClick={onClose} aria-label="Close dialog" className="btn-ghost -m-1 p-1">
            <X size={16} />
          </button>
        </div>
        <div className="space-y-4 overflow-y-auto px-5 py-4">
          <SafeHtml
            html={taskBody(task.body, companyName)}
            className="text-sm leading-relaxed text-slate-700 [&_h1]:mb-2 [&_h1]:text-lg [&_h1]:font-semibold [&_h2]:mb-2 [&_h2]:font-semibold [&_h3]:mb-2 [&_h3]:font-semibold [&_li]:mb-1 [&_ol]:mb-3 [&_ol]:list-decimal [&_ol]:pl-5 [&_p]:mb-3 [&_ul]:mb-3 [&_ul]:list-disc [&_ul]:pl-5"
          />
          {task.kind === 'external' && task.instructions && (
            <div className="rounded-md border border-sky-200 bg-sky-50 px-4 py-3 text-sm text-sky-900">
              <h3 className="mb-1 font-semibold">What to do</h3>
              <p className="whitespace-pre-line">{task.instructions}</p>
            </div>
          )}
          {mapping.length > 0 && (
            <p className="flex flex-wrap items-center gap-1.5 text-xs text-slate-500">
              CMMC mapping:
              {mapping.map((id) => (
                <code key={id} className="code">
                  {id}
                </code>
              ))}
            </p>
          )}
          {done && (
            <p className="text-sm text-emerald-700">
              You completed this on {localDateTime(task.attestedAt)}
              {typeof task.attestedBy === 'string' && task.attestedBy.startsWith('auto') ? ' · auto-detected' : ''}
            </p>
          )}
        </div>
        <div className="flex flex-wrap items-center justify-end gap-2 border-t border-slate-100 px-5 py-3">
          {error && (
            <span role="alert" className="mr-auto text-sm text-red-600">
              {error}
            </span>
          )}
          {!done &&
            (task.kind === 'auto' ? (
              <span className="text-sm text-slate-500">{task.actionLabel || 'Auto-completes elsewhere'}</span>
            ) : (
              <button type="button" className="btn-primary" disabled={busy} onClick={() => void attest()}>
                {busy && <Spinner size={14} />}
                {task.actionLabel || 'I have done this'}
              </button>
            ))}
          <button type="button" className="btn-secondary" onClick={onClose}>
            Close
          </button>
        </div>
      </div>
    </div>
  );
}
