import type { DOMPurify } from 'dompurify';

// The sanitizer is fetched with the first text that needs it: building it took 20 ms of every start.
let loading: Promise<DOMPurify> | null = null;
let loaded: DOMPurify | null = null;

export function loadSanitizer(): Promise<DOMPurify> {
  loading ??= import('dompurify').then(
    ({ default: purify }) => (loaded = purify),
    (error: unknown) => {
      // The next text asks again.
      loading = null;
      throw error;
    },
  );
  return loading;
}

// Once fetched, later texts are drawn sanitized in their first render.
export function loadedSanitizer(): DOMPurify | null {
  return loaded;
}
