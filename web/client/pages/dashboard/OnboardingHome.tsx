import { BadgeCheck, Briefcase, CheckCircle2, Circle, FileText, GraduationCap, Laptop, ListChecks, type LucideIcon } from 'lucide-react';
import { useCallback, useState } from 'react';
import {
  api,
  ErrorBox,
  errorMessage,
  lazyPart,
  PageState,
  Tooltip,
  useAppConfig,
  useLazyPart,
  useLoad,
  useUser,
  type OnboardingTask,
  type OnboardingTasks,
} from '../../frame';
import { firstName, greetingFor } from './greeting';
import { completedLine, groupTasks, isChecklistComplete, isDone, readChecklist, ringFraction, taskHint } from './onboarding';
import { ProgressRing } from './ProgressRing';

// Opened from a task, so it comes in a chunk of its own on the first opening.
const taskDialog = lazyPart(() => import('./TaskDialog'), 'TaskDialog');

const categoryIcons: Record<string, LucideIcon> = { hr: Briefcase, policies: FileText, technical: Laptop, training: GraduationCap };

// The personal home of everybody who does not run the programme: their onboarding checklist.
export function OnboardingHome() {
  const { companyName } = useAppConfig();
  const load = useLoad(() => api.getMyOnboardingTasks());
  const { reload } = load;
  const [open, setOpen] = useState<OnboardingTask | null>(null);
  const [openFailure, setOpenFailure] = useState('');
  const TaskDialog = useLazyPart(taskDialog, open !== null, (error) => {
    setOpen(null);
    setOpenFailure(`The task could not be opened. ${errorMessage(error)}`);
  });
  const openTask = useCallback((task: OnboardingTask) => {
    setOpenFailure('');
    setOpen(task);
  }, []);

  const closeDialog = useCallback(() => {
    setOpen(null);
    void reload({ silent: true });
  }, [reload]);

  return (
    <PageState load={load} isEmpty={() => false}>
      {(data) => (
        <>
          <ErrorBox message={openFailure} className="mb-4" />
          <Checklist data={data} onOpen={openTask} />
          {open && TaskDialog && <TaskDialog task={open} companyName={companyName} onClose={closeDialog} />}
        </>
      )}
    </PageState>
  );
}

function Checklist({ data, onOpen }: { data: OnboardingTasks; onOpen: (task: OnboardingTask) => void }) {
  const user = useUser();
  const { companyName } = useAppConfig();
  const checklist = readChecklist(data);
  const groups = groupTasks(checklist);

  return (
    <div className="mx-auto max-w-4xl space-y-6">
      <header>
        <h1 className="text-2xl font-semibold tracking-tight text-slate-900">
          {greetingFor(new Date().getHours())}, {firstName(user)}
        </h1>
        <p className="mt-1 text-sm text-slate-500">
          Welcome to {companyName || 'your new role'}. Here&apos;s what to get done as you get set up.
        </p>
      </header>

      {isChecklistComplete(checklist) ? (
        <section className="card flex items-center gap-4 border-emerald-200 bg-emerald-50 p-5">
          <BadgeCheck size={40} className="shrink-0 text-emerald-600" aria-hidden />
          <div>
            <h2 className="text-lg font-semibold text-emerald-900">You are all caught up</h2>
            <p className="text-sm text-emerald-800">All onboarding items are signed off. Welcome aboard!</p>
          </div>
        </section>
      ) : (
        <section className="card flex items-center gap-5 p-5">
          <ProgressRing fraction={ringFraction(checklist)} label={`${checklist.percent}%`} />
          <div>
            <h2 className="text-lg font-semibold text-slate-900">
              {checklist.done} of {checklist.total} tasks complete
            </h2>
            <p className="text-sm text-slate-500">
              Click any task to see what needs doing. Things you complete in the rest of the app (training, first sign-in) tick themselves
              automatically.
            </p>
          </div>
        </section>
      )}

      {groups.map(({ category, tasks, done }) => {
        const Icon = categoryIcons[category.key] ?? ListChecks;
        return (
          <section key={category.key} className="card">
            <h2 className="flex items-center justify-between border-b border-slate-100 px-4 py-3 text-sm font-semibold text-slate-900">
              <span className="flex items-center gap-2">
                <Icon size={16} className="text-brand-600" aria-hidden />
                {category.label}
              </span>
              <span className="text-xs font-medium text-slate-500">
                {done} of {tasks.length}
              </span>
            </h2>
            <ul className="divide-y divide-slate-100">
              {tasks.map((task) => (
                <li key={task.key}>
                  <Tooltip text={taskHint(task)} side="top" className="w-full">
                    <button
                      type="button"
                      onClick={() => onOpen(task)}
                      className="flex w-full items-start gap-3 px-4 py-3 text-left hover:bg-slate-50"
                    >
                      {isDone(task) ? (
                        <CheckCircle2 size={18} className="mt-0.5 shrink-0 text-emerald-600" aria-label="Done" />
                      ) : (
                        <Circle size={18} className="mt-0.5 shrink-0 text-slate-300" aria-label="Open" />
                      )}
                      <span className="min-w-0">
                        <span className={`block text-sm ${isDone(task) ? 'text-slate-500' : 'font-medium text-slate-800'}`}>{task.title}</span>
                        {completedLine(task) && <span className="block text-xs text-slate-500">{completedLine(task)}</span>}
                        {!isDone(task) && task.kind === 'auto' && (
                          <span className="block text-xs text-slate-500"> Auto-completes when you finish the matching activity</span>
                        )}
                      </span>
                    </button>
                  </Tooltip>
                </li>
              ))}
            </ul>
          </section>
        );
      })}

      <p className="text-center text-xs text-slate-500">
        Questions? Reach out to your manager or the {companyName || 'company'} helpdesk.
      </p>
    </div>
  );
}
