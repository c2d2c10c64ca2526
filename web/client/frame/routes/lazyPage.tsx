import { Suspense, useState, type ComponentType } from 'react';
import { lazyPart, useLazyPart, type LazyPart } from '../load/lazyPart';
import { PageFailure } from './PageFailure';
import { PageLoading } from './PageLoading';

type Module<Name extends string> = Record<Name, ComponentType>;

// A page in its own chunk, loaded on first visit, keeping the page's own export name. A failed load
// shows the error with "Retry", which fetches the chunk again.
export type LazyPage = ComponentType & {
  // Starts fetching the chunk without drawing it; the browser keeps the module for the first visit.
  preload: () => void;
};

// The chunk is awaited in an effect rather than through `React.lazy`: a suspended page makes React
// hold the arrived page back until 300 ms after its loading state showed, which was most of the
// time of a page's first visit.
export function lazyPage<Name extends string>(load: () => Promise<Module<Name>>, name: Name): LazyPage {
  // A failed fetch is forgotten: the next visit or "Retry" fetches again.
  const chunk: LazyPart<ComponentType> = lazyPart(load, name);

  function PageChunk() {
    const [failure, setFailure] = useState<{ error: unknown } | null>(null);
    // Not wanted once it failed: the failure goes to the boundary, whose "Retry" asks again.
    const Page = useLazyPart(chunk, !failure, (error) => setFailure({ error }));
    // Thrown for the page's failure boundary, which offers "Retry".
    if (failure) throw failure.error;
    return Page ? <Page /> : <PageLoading />;
  }

  function LazyPage() {
    const [attempt, setAttempt] = useState(0);
    return (
      <PageFailure key={attempt} onRetry={() => setAttempt((n) => n + 1)}>
        {/* For what a page itself loads lazily. */}
        <Suspense fallback={<PageLoading />}>
          <PageChunk />
        </Suspense>
      </PageFailure>
    );
  }
  LazyPage.displayName = `Lazy(${name})`;
  // A failed early fetch is not reported here: the visit fetches again and shows the failure.
  LazyPage.preload = () => void chunk.fetch().catch(() => undefined);
  return LazyPage;
}
