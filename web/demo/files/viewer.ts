import { loadSanitizer } from '../../client/frame/ui/sanitizer';
import { showDemoDialog, style } from '../dialog/demoDialog';
import type { DemoFile } from './fileRoute';

const VIEWABLE = /^text\/(html|csv|markdown|plain)|^application\/json/;

export const isViewable = (file: DemoFile) => typeof file.body === 'string' && VIEWABLE.test(file.type);

/**
 * Shows a demo file in the page: the desktop sends new windows to the browser, which cannot see the page's
 * files. A modal dialog keeps focus inside, closes on Escape and hands focus back when it closes.
 */
export function showFile(doc: Document, file: DemoFile | { name: string; error: string }, save?: () => void): HTMLDialogElement {
  const body = doc.createDocumentFragment();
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
  return showDemoDialog(doc, {
    title: file.name,
    note: 'Demo file, built in the page from the sample organisation.',
    body,
    buttons: [...(save ? [{ label: 'Save a copy', onClick: save, keepOpen: true }] : []), { label: 'Close', primary: true }],
    data: { demoFile: file.name },
  });
}
