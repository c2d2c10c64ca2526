import { useCallback, useEffect, useRef, useState, type DependencyList } from 'react';
import { errorMessage } from '../api';

export interface Load<T> {
  data: T | undefined;
  loading: boolean;
  error: string;
  setError: (message: string) => void;
  // Loads again; `silent` keeps `loading` false so the page does not flash its loading state.
  reload: (options?: { silent?: boolean }) => Promise<void>;
  // Runs a change, then reloads silently; a failure lands in `error`. Resolves true on success.
  change: (work: () => Promise<unknown>) => Promise<boolean>;
}

// Loads when the page shows and whenever `deps` change; no cache, so every reload asks the server.
export function useLoad<T>(loader: () => Promise<T>, deps: DependencyList = []): Load<T> {
  const [data, setData] = useState<T>();
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState('');
  const loaderRef = useRef(loader);
  loaderRef.current = loader;
  const generation = useRef(0);

  const reload = useCallback(async (options?: { silent?: boolean }) => {
    const mine = ++generation.current;
    if (!options?.silent) setLoading(true);
    try {
      const next = await loaderRef.current();
      if (mine !== generation.current) return;
      setData(next);
      setError('');
    } catch (e) {
      if (mine === generation.current) setError(errorMessage(e));
    } finally {
      if (mine === generation.current) setLoading(false);
    }
  }, []);

  const change = useCallback(
    async (work: () => Promise<unknown>) => {
      try {
        await work();
      } catch (e) {
        setError(errorMessage(e));
        return false;
      }
      await reload({ silent: true });
      return true;
    },
    [reload],
  );

  useEffect(() => {
    void reload();
    const counter = generation;
    // Answers that arrive after the page left, or after the inputs changed, are dropped.
    return () => {
      counter.current++;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, deps);

  return { data, loading, error, setError, reload, change };
}
