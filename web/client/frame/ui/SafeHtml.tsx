import { useEffect, useMemo, useState } from 'react';
import { ErrorBox } from './ErrorBox';

type Sanitize = (html: string) => string;

// The sanitizer arrives with the first text that needs it: building it took 20 ms of every start.
let sanitizer: Sanitize | null = null;
let loading: Promise<Sanitize> | null = null;

function loadSanitizer(): Promise<Sanitize> {
  loading ??= import('dompurify').then(
    ({ default: purify }) => (sanitizer = (html) => purify.sanitize(html)),
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}

// Server-provided HTML, always sanitized before it reaches the page; nothing is shown before that.
export function SafeHtml({ html, className = '' }: { html: string | null | undefined; className?: string }) {
  const [sanitize, setSanitize] = useState<Sanitize | null>(() => sanitizer);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => {
    if (sanitize) return;
    let live = true;
    loadSanitizer().then(
      (ready) => live && setSanitize(() => ready),
      (error: unknown) => live && setFailure(error instanceof Error ? error.message : String(error)),
    );
    return () => {
      live = false;
    };
  }, [sanitize]);
  const clean = useMemo(() => (sanitize ? sanitize(html ?? '') : ''), [sanitize, html]);
  if (failure) return <ErrorBox message={`This text could not be shown. ${failure}`} />;
  return <div className={className} dangerouslySetInnerHTML={{ __html: clean }} />;
}
