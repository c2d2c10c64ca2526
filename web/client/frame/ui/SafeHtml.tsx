import DOMPurify from 'dompurify';
import { useMemo } from 'react';

// Server-provided HTML, always sanitized before it reaches the page.
export function SafeHtml({ html, className = '' }: { html: string | null | undefined; className?: string }) {
  const clean = useMemo(() => DOMPurify.sanitize(html ?? ''), [html]);
  return <div className={className} dangerouslySetInnerHTML={{ __html: clean }} />;
}
