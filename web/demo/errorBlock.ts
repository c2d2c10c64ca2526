const BLOCK_STYLE = {
  color: '#fca5a5',
  background: '#0b1020',
  padding: '24px',
  fontFamily: 'ui-monospace, SFMono-Regular, Menlo, Consolas, monospace',
  whiteSpace: 'pre-wrap',
  overflowWrap: 'anywhere',
} as const;

const RUNTIME_STYLE = { ...BLOCK_STYLE, fontSize: '12px', lineHeight: '1.5', margin: '0', minHeight: '100vh', boxSizing: 'border-box' } as const;

function describe(error: unknown): { message: string; stack: string } {
  const e = error as { message?: unknown; stack?: unknown } | null;
  const message = e && typeof e === 'object' && e.message ? String(e.message) : String(error);
  const stack = e && typeof e === 'object' && typeof e.stack === 'string' ? e.stack : '';
  return { message, stack };
}

function replaceBody(doc: Document, text: string, style: Record<string, string>): void {
  const pre = doc.createElement('pre');
  Object.assign(pre.style, style);
  pre.textContent = text;
  doc.body.style.margin = '0';
  doc.body.style.background = '#0b1020';
  doc.body.replaceChildren(pre);
}

/** Replaces the page with a bootstrap failure: heading, message, then the stack. */
export function showBootstrapError(doc: Document, heading: string, error: unknown): void {
  const { message, stack } = describe(error);
  replaceBody(doc, `${heading}${message}\n\nStack:\n${stack}`, BLOCK_STYLE);
}

/** Replaces the page with a runtime failure; a failure while doing so is swallowed. */
export function showRuntimeError(doc: Document, label: string, message: string, stack: string): void {
  try {
    replaceBody(doc, `${label}: ${message}\n\n${stack}`, RUNTIME_STYLE);
  } catch {
    // Nothing sensible is left to show.
  }
}

export { describe as describeError };
