import { useEffect, useState } from 'react';
import type { TargetRect } from './cardPlacement';

const retryEvery = 100;
const retries = 10;

function find(selector: string): Element | null {
  try {
    return document.querySelector(selector);
  } catch {
    return null;
  }
}

// A target hidden by the layout (a sidebar link while the sidebar is folded into its menu button) is stood
// in for by the nearest shown element around it, such as the bar holding that button; the page's main
// area or the body is no stand-in, and the card is centred instead.
function shownStandIn(element: Element): Element | null {
  if (typeof element.checkVisibility !== 'function') return element;
  for (let node: Element | null = element; node && node !== document.body; node = node.parentElement) {
    if (node.tagName === 'MAIN') return null;
    if (node.checkVisibility()) return node;
  }
  return null;
}

// The target's window rectangle, kept current on resize and scroll; null while absent or after the retries.
export function useTourTarget(selector: string | undefined, stepKey: unknown): TargetRect | null {
  const [rect, setRect] = useState<TargetRect | null>(null);

  useEffect(() => {
    setRect(null);
    if (!selector) return;
    let element: Element | null = null;
    let attempts = 0;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const measure = () => {
      if (!element) return;
      const r = element.getBoundingClientRect();
      setRect({ top: r.top, left: r.left, right: r.right, bottom: r.bottom });
    };
    const locate = () => {
      const found = find(selector);
      element = found && shownStandIn(found);
      if (!element) {
        if (attempts++ < retries) timer = setTimeout(locate, retryEvery);
        return;
      }
      const r = element.getBoundingClientRect();
      if (r.top < 0 || r.bottom > window.innerHeight) element.scrollIntoView?.({ behavior: 'smooth', block: 'center' });
      measure();
    };
    locate();
    window.addEventListener('resize', measure);
    document.addEventListener('scroll', measure, true);
    return () => {
      clearTimeout(timer);
      window.removeEventListener('resize', measure);
      document.removeEventListener('scroll', measure, true);
    };
  }, [selector, stepKey]);

  return rect;
}
