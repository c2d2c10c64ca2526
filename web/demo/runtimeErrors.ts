import { describeError, showRuntimeError } from './errorBlock';

// Chromium reports this benign layout notice as an uncaught error; it must not blank the demo.
const BENIGN = /^ResizeObserver loop/;

/** Shows any later uncaught error or unhandled rejection instead of a silently broken page. */
export function installRuntimeErrorScreens(win: Window): void {
  win.addEventListener('error', (event: ErrorEvent) => {
    if (!event.error && BENIGN.test(event.message ?? '')) return;
    const { message, stack } = event.error ? describeError(event.error) : { message: event.message, stack: '' };
    showRuntimeError(win.document, 'Runtime error', message, stack);
  });
  win.addEventListener('unhandledrejection', (event: PromiseRejectionEvent) => {
    const { message, stack } = describeError(event.reason);
    showRuntimeError(win.document, 'Unhandled promise', message, stack);
  });
}
