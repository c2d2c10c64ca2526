import { afterEach, vi } from 'vitest';

// Test files share a worker and its environment (making one per file was most of the run's time), so each
// file starts from what a fresh one would see: its own instances of this project's modules, real timers,
// empty storage and an empty document.
vi.resetModules();
vi.useRealTimers();
if (typeof document !== 'undefined') {
  localStorage.clear();
  sessionStorage.clear();
  document.head.innerHTML = '';
  document.body.innerHTML = '';
  restoreBrowserGlobals();
}

// The app's own globals and the browser features a test stands in for, as the document had them before the
// first file of this worker ran.
function restoreBrowserGlobals(): void {
  const touched: [object, PropertyKey[]][] = [
    [window, ['__DEMO__', '__APP_CONFIG__', 'isSecureContext']],
    [navigator, ['clipboard']],
    [document, ['execCommand']],
  ];
  const kept = Symbol.for('rizovor.tests.pristineGlobals');
  const store = globalThis as { [kept]?: Map<object, Map<PropertyKey, PropertyDescriptor | undefined>> };
  if (!store[kept]) {
    store[kept] = new Map(touched.map(([owner, keys]) => [owner, new Map(keys.map((key) => [key, Object.getOwnPropertyDescriptor(owner, key)]))]));
    return;
  }
  for (const [owner, keys] of store[kept]) {
    for (const [key, original] of keys) {
      if (original) Object.defineProperty(owner, key, original);
      else delete (owner as Record<PropertyKey, unknown>)[key];
    }
  }
}

// Only a test file with a document renders or asks about elements; a logic test in node loads neither tool.
if (typeof document !== 'undefined') {
  await import('@testing-library/jest-dom/vitest');
  const { cleanup, configure } = await import('@testing-library/react');
  afterEach(() => cleanup());
  // A ceiling for findBy and waitFor, not a pace: with a test file on each core of a busy 2-core
  // machine, a page's first answers can take longer than the default second to show.
  configure({ asyncUtilTimeout: 10_000 });
}

// jsdom has <dialog> but neither showModal() nor close(). This stand-in keeps the browser's contract
// that the frame relies on (the open attribute, a modal stack, Escape firing a cancelable "cancel" on the
// top modal and closing it unless cancelled, "close" after closing); focus is left to the code under test.
if (typeof HTMLDialogElement !== 'undefined' && typeof HTMLDialogElement.prototype.showModal !== 'function') {
  const modals: HTMLDialogElement[] = [];
  HTMLDialogElement.prototype.show = function show(this: HTMLDialogElement) {
    this.setAttribute('open', '');
  };
  HTMLDialogElement.prototype.showModal = function showModal(this: HTMLDialogElement) {
    if (this.open || !this.isConnected) throw new DOMException('The dialog cannot be shown.', 'InvalidStateError');
    this.setAttribute('open', '');
    modals.push(this);
  };
  HTMLDialogElement.prototype.close = function close(this: HTMLDialogElement, value?: string) {
    if (!this.open) return;
    this.removeAttribute('open');
    const index = modals.indexOf(this);
    if (index >= 0) modals.splice(index, 1);
    if (value !== undefined) this.returnValue = value;
    this.dispatchEvent(new Event('close'));
  };
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    const top = modals.filter((dialog) => dialog.isConnected && dialog.open).at(-1);
    if (top && top.dispatchEvent(new Event('cancel', { cancelable: true }))) top.close();
  });
}
