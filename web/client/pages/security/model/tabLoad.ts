import type { Load } from '../../../frame';

export type TabLoad<T> = Pick<Load<T | null>, 'data' | 'loading' | 'error' | 'reload'>;

// A tab's list is asked for only once the tab opens, and reads null until then: null is still loading, never an empty list.
export function pendingUntilAnswered<T>(load: TabLoad<T>): Pick<Load<T>, 'data' | 'loading' | 'error' | 'reload'> {
  const data = load.data ?? undefined;
  return { data, loading: load.loading || (data === undefined && !load.error), error: load.error, reload: load.reload };
}
