import { hasDemoParam } from './demoParam';
import { once } from './seed/lazySections';

type Load<T> = () => Promise<T>;

/** Each chunk fetched at most once; in the demo both are fetched at once, the plain client fetches neither. */
export function startDemoChunks<M, B>(search: string, chunks: { mock: Load<M>; banner: Load<B> }): { loadMock: Load<M>; loadBanner: Load<B> } {
  const loadMock = once(chunks.mock);
  const loadBanner = once(chunks.banner);
  if (hasDemoParam(search)) {
    // A failed early fetch is reported when the bootstrap awaits it, not here.
    loadMock().catch(() => undefined);
    loadBanner().catch(() => undefined);
  }
  return { loadMock, loadBanner };
}

// Imported first by the entry, so that in the demo the mock and the banner are fetched while the rest
// of the entry (React, the frame) is still being evaluated, rather than after it.
export const { loadMock, loadBanner } = startDemoChunks(window.location.search, {
  mock: () => import('./install'),
  banner: () => import('./Banner'),
});
