import { loadSanitizer } from '../../client/frame/ui/sanitizer';
import type { DemoFile } from './fileRoute';

const VIEWABLE = /^text\/(html|csv|markdown|plain)|^application\/json/;

export const isViewable = (file: DemoFile) => typeof file.body === 'string' && VIEWABLE.test(file.type);

const style = (el: HTMLElement, css: Partial<CSSStyleDeclaration>) => Object.assign(el.style, css);

// A backdrop cannot be styled inline; one rule for every viewer of the page.
function addBackdropStyle(doc: Document): void {
  if (doc.getElementById('demo-file-viewer-style')) return;
  const rule = doc.createElement('style');
  rule.id = 'demo-file-viewer-style';
  rule.textContent = 'dialog[data-demo-file]::backdrop { background: rgba(15, 23, 42, 0.55); }';
  doc.head.append(rule);
}

function button(doc: Document, label: string, primary: boolean, onClick: () => void): HTMLButtonElement {
  const b = doc.createElement('button');
  b.type = 'button';
  b.textContent = label;
  style(b, {
    padding: '6px 14px',
    borderRadius: '6px',
    border: primary ? '1px solid #1d4ed8' : '1px solid #94a3b8',
    background: primary ? '#1d4ed8' : '#ffffff',
    color: primary ? '#ffffff' : '#0f172a',
    font: '14px system-ui, sans-serif',
    cursor: 'pointer',
  });
  b.addEventListener('click', onClick);
  return b;
}

/**
 * Shows a demo file in the page: the desktop sends new windows to the browser, which cannot see the page's
 * files. A modal dialog keeps focus inside, closes on Escape and hands focus back when it closes.
 */
export function showFile(doc: Document, file: DemoFile | { name: string; error: string }, save?: () => void): HTMLDialogElement {
  const dialog = doc.createElement('dialog');
  const titleId = `demo-file-${Math.random().toString(36).slice(2)}`;
  dialog.setAttribute('aria-labelledby', titleId);
  dialog.dataset.demoFile = file.name;
  // The client's reset takes the margin that centres a modal dialog, so it is set back here.
  style(dialog, { width: 'min(960px, 92vw)', maxHeight: '86vh', margin: 'auto', padding: '0', border: '1px solid #cbd5e1', borderRadius: '10px' });
  addBackdropStyle(doc);

  const header = doc.createElement('div');
  style(header, { padding: '12px 16px', borderBottom: '1px solid #e2e8f0', font: '14px system-ui, sans-serif', color: '#0f172a' });
  const title = doc.createElement('h2');
  title.id = titleId;
  title.textContent = file.name;
  style(title, { margin: '0', fontSize: '16px' });
  const note = doc.createElement('p');
  note.textContent = 'Demo file, built in the page from the sample organisation.';
  style(note, { margin: '4px 0 0', color: '#475569', fontSize: '13px' });
  header.append(title, note);

  const body = doc.createElement('div');
  style(body, { padding: '12px 16px', overflow: 'auto', maxHeight: '62vh', background: '#ffffff' });
  if ('error' in file) {
    const message = doc.createElement('p');
    message.setAttribute('role', 'alert');
    message.textContent = file.error;
    style(message, { color: '#b91c1c', font: '14px system-ui, sans-serif' });
    body.append(message);
  } else if (file.type.startsWith('text/html')) {
    // The rendition's own styles stay inside it.
    const host = doc.createElement('div');
    const root = host.attachShadow({ mode: 'open' });
    // The sanitizer is fetched on the first HTML file rather than with the demo's start.
    loadSanitizer().then(
      (purify) => (root.innerHTML = purify.sanitize(String(file.body), { WHOLE_DOCUMENT: false, ADD_TAGS: ['style'] })),
      (error: unknown) => (root.textContent = `This file could not be shown. ${error instanceof Error ? error.message : String(error)}`),
    );
    body.append(host);
  } else {
    const pre = doc.createElement('pre');
    pre.textContent = String(file.body);
    style(pre, { margin: '0', whiteSpace: 'pre-wrap', font: '12px ui-monospace, monospace', color: '#0f172a' });
    body.append(pre);
  }

  const footer = doc.createElement('div');
  style(footer, { display: 'flex', justifyContent: 'flex-end', gap: '8px', padding: '10px 16px', borderTop: '1px solid #e2e8f0' });
  if (save) footer.append(button(doc, 'Save a copy', false, save));
  footer.append(button(doc, 'Close', true, () => dialog.close()));

  dialog.append(header, body, footer);
  dialog.addEventListener('close', () => dialog.remove());
  doc.body.append(dialog);
  if (typeof dialog.showModal === 'function') dialog.showModal();
  else dialog.setAttribute('open', '');
  return dialog;
}
