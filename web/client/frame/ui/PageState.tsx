import { Loader2 } from 'lucide-react';
import type { ReactNode } from 'react';
import type { Load } from '../load/useLoad';
import { ErrorBox } from './ErrorBox';

export interface PageStateProps<T> {
  load: Pick<Load<T>, 'data' | 'loading' | 'error' | 'reload'>;
  // A failed change (`useAction(...).error`), shown in the same place as a failed load.
  error?: string | null;
  // The page's own text for "nothing here".
  empty?: ReactNode;
  // The page's own text while it loads.
  loadingText?: string;
  // When the loaded data counts as empty; an empty array by default.
  isEmpty?: (data: T) => boolean;
  children: (data: T) => ReactNode;
}

const emptyArray = (data: unknown) => Array.isArray(data) && data.length === 0;

// Loading, error with "Retry", empty, or the page's content: the one place a page shows its state.
export function PageState<T>({ load, error, empty = 'Nothing to show.', loadingText = 'Loading…', isEmpty = emptyArray, children }: PageStateProps<T>) {
  const { data, loading, reload } = load;
  const retry = () => void reload();
  if (data === undefined) {
    if (loading) {
      return (
        <div role="status" className="flex items-center justify-center gap-2 py-12 text-sm text-slate-600">
          <Loader2 size={16} className="animate-spin" aria-hidden />
          {loadingText}
        </div>
      );
    }
    // A failed load offers a retry; a load that answered nothing is empty, never a spinner left running.
    if (load.error) return <ErrorBox message={load.error} onRetry={retry} />;
    return (
      <>
        <ErrorBox message={error} className="mb-4" />
        <EmptyText>{empty}</EmptyText>
      </>
    );
  }
  return (
    <>
      <ErrorBox message={load.error} onRetry={retry} className="mb-4" />
      <ErrorBox message={error} className="mb-4" />
      {isEmpty(data) ? <EmptyText>{empty}</EmptyText> : children(data)}
    </>
  );
}

function EmptyText({ children }: { children: ReactNode }) {
  return <p className="card px-4 py-8 text-center text-sm text-slate-600">{children}</p>;
}
