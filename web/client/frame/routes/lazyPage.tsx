import { lazy, Suspense, useState, type ComponentType } from 'react';
import { PageFailure } from './PageFailure';
import { PageLoading } from './PageLoading';

type Module<Name extends string> = Record<Name, ComponentType>;

// A page in its own chunk, loaded on first visit, keeping the page's own export name. A failed load
// shows the error with "Retry", which fetches the chunk again.
export type LazyPage = ComponentType & {
  // Starts fetching the chunk without drawing it; the browser keeps the module for the first visit.
  preload: () => void;
};

export function lazyPage<Name extends string>(load: () => Promise<Module<Name>>, name: Name): LazyPage {
  // Once the chunk is here (preloaded, or an earlier visit), the page renders directly: going through
  // `lazy` again would suspend for a tick, and React holds a resolved boundary back up to 300 ms.
  let arrived: ComponentType | null = null;
  const fetchPage = (): Promise<{ default: ComponentType }> =>
    load().then((module) => {
      arrived = module[name];
      return { default: arrived };
    });
  // React keeps a failed lazy load for good; a retry needs a fresh one, which later visits then share.
  const chunk = { current: lazy(fetchPage) };

  function LazyPage() {
    const [attempt, setAttempt] = useState(0);
    const Page = arrived ?? chunk.current;
    const retry = () => {
      chunk.current = lazy(fetchPage);
      setAttempt((n) => n + 1);
    };
    return (
      <PageFailure key={attempt} onRetry={retry}>
        <Suspense fallback={<PageLoading />}>
          <Page />
        </Suspense>
      </PageFailure>
    );
  }
  LazyPage.displayName = `Lazy(${name})`;
  // A failed early fetch is not reported here: the visit fetches again and shows the failure.
  LazyPage.preload = () => void fetchPage().catch(() => undefined);
  return LazyPage;
}
