import { localDate } from '../../frame';
import type { OnboardingCategory, OnboardingTask } from '../../frame';

export interface Checklist {
  done: number;
  total: number;
  percent: number;
  categories: OnboardingCategory[];
  tasks: OnboardingTask[];
}

export interface TaskGroup {
  category: OnboardingCategory;
  tasks: OnboardingTask[];
  done: number;
}

const whole = (v: unknown): number => (typeof v === 'number' && Number.isFinite(v) ? Math.round(v) : 0);
const list = <T>(v: unknown): T[] => (Array.isArray(v) ? v.filter((x) => x && typeof x === 'object') : []);

// The answer in a shape the page can always draw, whatever is missing from it.
export function readChecklist(answer: unknown): Checklist {
  const { summary, categories, tasks } = (answer ?? {}) as { summary?: Record<string, unknown>; categories?: unknown; tasks?: unknown };
  return {
    done: whole(summary?.done),
    total: whole(summary?.total),
    percent: whole(summary?.percent),
    categories: list<OnboardingCategory>(categories),
    tasks: list<OnboardingTask>(tasks),
  };
}

export function isChecklistComplete(checklist: Pick<Checklist, 'done' | 'total'>): boolean {
  return checklist.total > 0 && checklist.done === checklist.total;
}

// How much of the ring is filled, 0..1.
export function ringFraction(checklist: Pick<Checklist, 'done' | 'total'>): number {
  return Math.max(0, Math.min(1, checklist.done / Math.max(checklist.total, 1)));
}

export const isDone = (task: OnboardingTask) => task.status === 'done';

// Groups in the order of the categories; empty categories are left out.
export function groupTasks(checklist: Checklist): TaskGroup[] {
  return checklist.categories
    .map((category) => {
      const tasks = checklist.tasks.filter((t) => t.category === category.key);
      return { category, tasks, done: tasks.filter(isDone).length };
    })
    .filter((group) => group.tasks.length > 0);
}

const machineAttesters = ['system', 'auto-detected'];

// "Completed <date>", naming the attester only when somebody else signed it off.
export function completedLine(task: OnboardingTask): string {
  if (!isDone(task) || !task.attestedAt) return '';
  const by = task.attestedBy;
  const named = by && !machineAttesters.includes(by) && by !== task.username;
  return `Completed ${localDate(task.attestedAt)}${named ? ` by ${by}` : ''}`;
}

export function taskHint(task: OnboardingTask): string {
  if (isDone(task)) return `Already done - completed ${localDate(task.attestedAt)}. Click to review the content again.`;
  if (task.kind === 'auto')
    return 'Auto-completes from another part of the app (training pass, first sign-in). Open it to read the explanation.';
  if (task.kind === 'external')
    return 'Action you take outside the app (HR forms, etc.). Click to see exact instructions then mark done after you have submitted.';
  return 'Click to read the policy text and acknowledge it. Your acknowledgement is recorded with timestamp for audit evidence.';
}

export function taskBody(body: unknown, companyName: string): string {
  return (typeof body === 'string' ? body : '').replaceAll('{{companyName}}', companyName || 'your organization');
}
