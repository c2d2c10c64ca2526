import type { DOMPurify } from 'dompurify';
import { useEffect, useMemo, useState } from 'react';
import { ErrorBox } from './ErrorBox';
import { loadedSanitizer, loadSanitizer } from './sanitizer';

// Server-provided HTML, always sanitized before it reaches the page; nothing is shown before that.
export function SafeHtml({ html, className = '' }: { html: string | null | undefined; className?: string }) {
  const [purify, setPurify] = useState<DOMPurify | null>(loadedSanitizer);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => {
    if (purify) return;
    let live = true;
    loadSanitizer().then(
      (ready) => live && setPurify(() => ready),
      (error: unknown) => live && setFailure(error instanceof Error ? error.message : String(error)),
    );
    return () => {
      live = false;
    };
  }, [purify]);
  const clean = useMemo(() => (purify ? purify.sanitize(html ?? '') : ''), [purify, html]);
  if (failure) return <ErrorBox message={`This text could not be shown. ${failure}`} />;
  return <div className={className} dangerouslySetInnerHTML={{ __html: clean }} />;
}
