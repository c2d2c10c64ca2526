import type { Load } from '../../../frame';

export type TabLoad<T> = Pick<Load<T | null>, 'data' | 'loading' | 'error' | 'reload'>;

// A tab's list is asked for only once the tab opens, and reads null until then: null is still loading, never an empty list.
// `errorLabel` goes before a failure's message, for the tabs that name it "Error: <message>".
export function pendingUntilAnswered<T>(load: TabLoad<T>, errorLabel = ''): Pick<Load<T>, 'data' | 'loading' | 'error' | 'reload'> {
  const data = load.data ?? undefined;
  const error = load.error ? `${errorLabel}${load.error}` : load.error;
  return { data, loading: load.loading || (data === undefined && !load.error), error, reload: load.reload };
}
