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
      element = find(selector);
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
