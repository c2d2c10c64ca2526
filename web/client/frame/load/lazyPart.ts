import { useEffect, useReducer, useRef } from 'react';

// A piece that only some visits draw (a dialog, the tour's card), in a chunk of its own fetched the first
// time it is wanted, so that a start which never draws it does not carry it. A failed fetch is forgotten:
// the next time it is wanted it is fetched again.
export interface LazyPart<T> {
  arrived: () => T | null;
  fetch: () => Promise<T>;
}

export function lazyPart<M, Name extends keyof M & string>(load: () => Promise<M>, name: Name): LazyPart<M[Name]> {
  let arrived: M[Name] | null = null;
  let pending: Promise<M[Name]> | null = null;
  return {
    arrived: () => arrived,
    fetch: () =>
      (pending ??= load().then(
        (module) => (arrived = module[name]),
        (error: unknown) => {
          pending = null;
          throw error;
        },
      )),
  };
}

// The part while `wanted`, once it has arrived; null before. `onFailure` hears a fetch that failed, so the
// owner can give up what wanted it and say so.
export function useLazyPart<T>(part: LazyPart<T>, wanted: boolean, onFailure: (error: unknown) => void): T | null {
  const [, arrive] = useReducer((n: number) => n + 1, 0);
  const failure = useRef(onFailure);
  failure.current = onFailure;
  const ready = part.arrived();
  // Asked for as the owner renders, not after its first paint; the fetch is shared, so asking again costs nothing.
  if (wanted && !ready) void part.fetch().catch(() => undefined);
  useEffect(() => {
    if (!wanted || ready) return;
    let live = true;
    part.fetch().then(
      () => live && arrive(),
      (error: unknown) => live && failure.current(error),
    );
    return () => {
      live = false;
    };
  }, [part, wanted, ready]);
  return wanted ? ready : null;
}
