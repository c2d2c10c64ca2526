import { useCallback, useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { useLocation } from 'react-router-dom';

// Below this width the sidebar folds into a menu button at the top of the page (the "md" step of the
// style sheet): at 200 % zoom a 1280 px window is 640 px wide, where a fixed 224 px column would leave
// the page a strip.
export const sidebarFoldsBelow = 768;

const narrowQuery = `(max-width: ${sidebarFoldsBelow - 0.02}px)`;

/**
 * The folded sidebar's disclosure: opening moves the focus to the first link, Escape closes and hands
 * the focus back to the button, and a route change or a press or focus outside the sidebar closes it.
 * On a wide window the menu is always shown and none of this applies.
 */
export function useSidebarMenu() {
  const [open, setOpen] = useState(false);
  // Where the menu starts: right below the bar, wherever the bar sits in the window.
  const [top, setTop] = useState(0);
  const barRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const { pathname } = useLocation();

  useEffect(() => setOpen(false), [pathname]);

  const toggle = () => {
    setTop(barRef.current?.getBoundingClientRect().bottom ?? 0);
    setOpen((was) => !was);
  };

  useEffect(() => {
    if (!open) return;
    menuRef.current?.querySelector<HTMLElement>('a[href], button')?.focus();
    const outside = (event: Event) => {
      const aside = barRef.current?.closest('aside');
      if (aside && !aside.contains(event.target as Node)) setOpen(false);
    };
    // A window widened past the fold shows the whole sidebar; the menu's state must not linger for later.
    const widened = () => !window.matchMedia(narrowQuery).matches && setOpen(false);
    document.addEventListener('mousedown', outside);
    document.addEventListener('focusin', outside);
    window.addEventListener('resize', widened);
    return () => {
      document.removeEventListener('mousedown', outside);
      document.removeEventListener('focusin', outside);
      window.removeEventListener('resize', widened);
    };
  }, [open]);

  const onMenuKeyDown = useCallback(
    (event: KeyboardEvent) => {
      if (!open || event.key !== 'Escape') return;
      event.preventDefault();
      buttonRef.current?.focus();
      setOpen(false);
    },
    [open],
  );

  return { open, top, toggle, onMenuKeyDown, barRef, buttonRef, menuRef };
}
