// The demo's own modal dialog, drawn outside the client: files and sign-in stand-ins show in it, as the
// desktop sends new windows to the browser, which cannot see the page's data.

export const style = (el: HTMLElement, css: Partial<CSSStyleDeclaration>) => Object.assign(el.style, css);

// A backdrop cannot be styled inline; one rule for every demo dialog of the page.
function addBackdropStyle(doc: Document): void {
  if (doc.getElementById('demo-dialog-style')) return;
  const rule = doc.createElement('style');
  rule.id = 'demo-dialog-style';
  rule.textContent = 'dialog[data-demo-dialog]::backdrop { background: rgba(15, 23, 42, 0.55); }';
  doc.head.append(rule);
}

export interface DemoDialogButton {
  label: string;
  primary?: boolean;
  onClick?: () => void;
  /** The dialog stays open after the click; otherwise it closes. */
  keepOpen?: boolean;
}

export interface DemoDialogContent {
  title: string;
  note: string;
  body: Node;
  buttons: DemoDialogButton[];
  /** Data attributes that name the dialog for its readers and tests. */
  data: Record<string, string>;
}

function button(doc: Document, { label, primary, onClick, keepOpen }: DemoDialogButton, dialog: HTMLDialogElement): HTMLButtonElement {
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
  b.addEventListener('click', () => {
    onClick?.();
    if (!keepOpen) dialog.close();
  });
  return b;
}

/** A modal dialog that keeps focus inside, closes on Escape and hands focus back when it closes. */
export function showDemoDialog(doc: Document, content: DemoDialogContent): HTMLDialogElement {
  const dialog = doc.createElement('dialog');
  const titleId = `demo-dialog-${Math.random().toString(36).slice(2)}`;
  dialog.setAttribute('aria-labelledby', titleId);
  dialog.dataset.demoDialog = '';
  Object.assign(dialog.dataset, content.data);
  // The client's reset takes the margin that centres a modal dialog, so it is set back here.
  style(dialog, { width: 'min(960px, 92vw)', maxHeight: '86vh', margin: 'auto', padding: '0', border: '1px solid #cbd5e1', borderRadius: '10px' });
  addBackdropStyle(doc);

  const header = doc.createElement('div');
  style(header, { padding: '12px 16px', borderBottom: '1px solid #e2e8f0', font: '14px system-ui, sans-serif', color: '#0f172a' });
  const title = doc.createElement('h2');
  title.id = titleId;
  title.textContent = content.title;
  style(title, { margin: '0', fontSize: '16px' });
  const note = doc.createElement('p');
  note.textContent = content.note;
  style(note, { margin: '4px 0 0', color: '#475569', fontSize: '13px' });
  header.append(title, note);

  const body = doc.createElement('div');
  style(body, { padding: '12px 16px', overflow: 'auto', maxHeight: '62vh', background: '#ffffff' });
  // A long file scrolls here: the keyboard reaches it as a region named after the file.
  body.tabIndex = 0;
  body.setAttribute('role', 'region');
  body.setAttribute('aria-labelledby', titleId);
  body.append(content.body);

  const footer = doc.createElement('div');
  style(footer, { display: 'flex', justifyContent: 'flex-end', gap: '8px', padding: '10px 16px', borderTop: '1px solid #e2e8f0' });
  footer.append(...content.buttons.map((b) => button(doc, b, dialog)));

  dialog.append(header, body, footer);
  dialog.addEventListener('close', () => dialog.remove());
  doc.body.append(dialog);
  if (typeof dialog.showModal === 'function') dialog.showModal();
  else dialog.setAttribute('open', '');
  return dialog;
}
