import { useEffect, useRef } from 'react';
import { useLocation } from 'react-router-dom';
import { pageTable } from '../routes/pageTable';
import { announce } from './announcer';
import { focusOn, isDisabled, isGone, recoveryTarget, spotOf, type FocusSpot } from './focusRecovery';

interface Watch {
  // The last element that had the focus, and the last one outside a dialog (a dialog's opener).
  last: FocusSpot | null;
  lastInDialog: boolean;
  lastDialog: HTMLDialogElement | null;
  page: FocusSpot | null;
  // A busy control was disabled under the focus; it gets it back once enabled.
  waiting: boolean;
  // After a route change: the new page's heading takes the focus and names the document.
  headingFocus: boolean;
  headingTitle: boolean;
}

const focusIsLost = () => !document.activeElement || document.activeElement === document.body;
const dialogOf = (element: Element) => element.closest<HTMLDialogElement>('dialog[open]');
const insideDialog = (element: Element) => dialogOf(element) !== null;

function pageHeading(): HTMLElement | null {
  const heading = document.querySelector<HTMLElement>('main h1');
  return heading?.textContent?.trim() ? heading : null;
}

// The sidebar's name for the page shown (a greeting is no page name), else its heading.
function pageName(heading: HTMLElement): string {
  const pattern = heading.closest('[data-route]')?.getAttribute('data-route');
  return pageTable.find((row) => row.path === pattern)?.nav?.label ?? heading.textContent!.trim();
}

// Keeps the keyboard focus on the page for the signed-in frame: a new page focuses its heading, and
// focus that the page itself takes away (a removed row, a replaced view, a closed dialog whose opener
// went, a busy control) lands on the next thing to do instead of the body, where Tab starts over.
export function useFocusKeeper(appName: string) {
  const { pathname } = useLocation();
  const watch = useRef<Watch>({ last: null, lastInDialog: false, lastDialog: null, page: null, waiting: false, headingFocus: false, headingTitle: true });
  const first = useRef(true);
  const checkRef = useRef<() => void>(() => {});

  useEffect(() => {
    const state = watch.current;
    const root = document.body;

    const check = () => {
      if (state.headingTitle || state.headingFocus) {
        const heading = pageHeading();
        if (heading) {
          document.title = `${pageName(heading)} - ${appName}`;
          state.headingTitle = false;
          if (state.headingFocus) {
            state.headingFocus = false;
            // A tour walking the pages keeps the focus in its card, whose step is what the region says.
            if (!document.activeElement || !insideDialog(document.activeElement)) {
              announce(pageName(heading));
              focusOn(heading);
            }
            return;
          }
        }
        // Whatever the old page took with it, the new page's heading is where the focus goes.
        if (state.headingFocus) return;
      }
      const last = state.last;
      if (!last) return;
      const element = last.element;
      // The browser may move the focus off a disabled control only at its next frame, without a change
      // to observe: the wait starts when the control is disabled.
      if (element.isConnected && isDisabled(element) && (focusIsLost() || document.activeElement === element)) {
        state.waiting = true;
        return;
      }
      if (!focusIsLost()) {
        state.waiting = false;
        return;
      }
      if (!isGone(element)) {
        if (state.waiting) focusOn(element);
        state.waiting = false;
        return;
      }
      state.waiting = false;
      // A dialog that closed hands the focus to what opened it, or to where that was; one that stays open
      // keeps it, as its opener lies behind it.
      const dialog = state.lastDialog;
      const dialogStays = dialog !== null && dialog.isConnected && dialog.open;
      const from = state.lastInDialog && !dialogStays ? state.page : last;
      let target: HTMLElement | null = null;
      if (from && !isGone(from.element) && !isDisabled(from.element)) target = from.element;
      else if (from) target = recoveryTarget(from);
      target ??= dialogStays ? dialog : pageHeading();
      if (target) focusOn(target);
    };

    const focused = (event: FocusEvent) => {
      if (!(event.target instanceof HTMLElement) || event.target === root) return;
      const spot = spotOf(event.target, root);
      state.last = spot;
      state.lastDialog = dialogOf(event.target);
      state.lastInDialog = state.lastDialog !== null;
      if (!state.lastInDialog) state.page = spot;
      // The user went somewhere before the new page's heading came.
      state.headingFocus = false;
      state.waiting = false;
    };

    checkRef.current = check;
    const observer = new MutationObserver(check);
    observer.observe(root, { subtree: true, childList: true, attributes: true, attributeFilter: ['disabled', 'hidden', 'class', 'style', 'open'] });
    document.addEventListener('focusin', focused);
    check();
    return () => {
      observer.disconnect();
      document.removeEventListener('focusin', focused);
    };
  }, [appName]);

  useEffect(() => {
    const state = watch.current;
    state.headingTitle = true;
    if (first.current) first.current = false;
    else state.headingFocus = true;
    // The page may already be there; otherwise the observer sees it come.
    checkRef.current();
  }, [pathname]);
}
