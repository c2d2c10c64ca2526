import { useEffect, useMemo, useState } from 'react';
import { ErrorBox } from './ErrorBox';
import { loadSanitizer } from './sanitizer';

type Sanitize = (html: string) => string;

// Kept once here, so that later texts are drawn sanitized in their first render.
let sanitizer: Sanitize | null = null;

// Server-provided HTML, always sanitized before it reaches the page; nothing is shown before that.
export function SafeHtml({ html, className = '' }: { html: string | null | undefined; className?: string }) {
  const [sanitize, setSanitize] = useState<Sanitize | null>(() => sanitizer);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => {
    if (sanitize) return;
    let live = true;
    loadSanitizer().then(
      (purify) => {
        sanitizer ??= (html) => purify.sanitize(html);
        if (live) setSanitize(() => sanitizer);
      },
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
