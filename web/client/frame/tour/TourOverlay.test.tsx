import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LiveRegion } from '../layout/LiveRegion';
import { TourOverlay } from './TourOverlay';

const noop = () => undefined;

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = '';
});

function target(rect: { top: number; left: number; width: number; height: number }) {
  const el = document.createElement('div');
  el.id = 'target';
  el.getBoundingClientRect = () => ({ ...rect, right: rect.left + rect.width, bottom: rect.top + rect.height, x: rect.left, y: rect.top, toJSON: noop }) as DOMRect;
  el.scrollIntoView = vi.fn();
  return el;
}

const tourOf = (targetSelector?: string) => ({ type: 'page' as const, idx: 0, steps: [{ title: 'Step', body: 'Body', target: targetSelector }] });

describe('the step overlay', () => {
  it('cuts four panes and a ring around a found target', () => {
    document.body.appendChild(target({ top: 100, left: 50, width: 200, height: 40 }));
    render(<TourOverlay tour={tourOf('#target')} onNext={noop} onBack={noop} onClose={noop} />);
    expect(document.querySelectorAll('[data-tour-pane]')).toHaveLength(4);
    const ring = document.querySelector<HTMLElement>('[data-tour-ring]')!;
    expect([ring.style.top, ring.style.left, ring.style.width, ring.style.height]).toEqual(['96px', '46px', '208px', '48px']);
    expect(document.querySelector('[data-tour-backdrop]')).toBeNull();
  });

  it('scrolls a target that lies below the window to the centre', () => {
    const el = target({ top: window.innerHeight + 50, left: 0, width: 10, height: 10 });
    document.body.appendChild(el);
    render(<TourOverlay tour={tourOf('#target')} onNext={noop} onBack={noop} onClose={noop} />);
    expect(el.scrollIntoView).toHaveBeenCalledWith({ behavior: 'smooth', block: 'center' });
  });

  it('retries every 100 ms and finds a target that appears late', () => {
    render(<TourOverlay tour={tourOf('#target')} onNext={noop} onBack={noop} onClose={noop} />);
    expect(document.querySelector('[data-tour-backdrop]')).not.toBeNull();
    act(() => vi.advanceTimersByTime(500));
    document.body.appendChild(target({ top: 10, left: 10, width: 10, height: 10 }));
    act(() => vi.advanceTimersByTime(100));
    expect(document.querySelectorAll('[data-tour-pane]')).toHaveLength(4);
  });

  it('gives up after ten retries and keeps the centred card with a full backdrop', () => {
    render(<TourOverlay tour={tourOf('#target')} onNext={noop} onBack={noop} onClose={noop} />);
    act(() => vi.advanceTimersByTime(1000));
    document.body.appendChild(target({ top: 10, left: 10, width: 10, height: 10 }));
    act(() => vi.advanceTimersByTime(1000));
    expect(document.querySelector('[data-tour-backdrop]')).not.toBeNull();
    const card = screen.getByRole('dialog', { name: 'Step' });
    expect(card.style.top).toBe(`${window.innerHeight / 2 - 100}px`);
  });

  it('closes on a click on the dimmed area', () => {
    const onClose = vi.fn();
    render(<TourOverlay tour={tourOf()} onNext={noop} onBack={noop} onClose={onClose} />);
    act(() => (document.querySelector('[data-tour-backdrop]') as HTMLElement).click());
    expect(onClose).toHaveBeenCalled();
  });

  it('takes the focus on its main button and closes on Escape', () => {
    const onClose = vi.fn();
    render(<TourOverlay tour={tourOf()} onNext={noop} onBack={noop} onClose={onClose} />);
    expect(screen.getByRole('dialog', { name: 'Step' })).toHaveAttribute('aria-modal', 'true');
    expect(screen.getByRole('button', { name: 'Done' })).toHaveFocus();
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('keeps Tab on the card: past the last button to the first, and back', () => {
    render(<TourOverlay tour={{ ...tourOf(), steps: [...tourOf().steps, { title: 'Two', body: 'B' }], idx: 1 }} onNext={noop} onBack={noop} onClose={noop} />);
    const close = screen.getByRole('button', { name: 'Close tour' });
    const done = screen.getByRole('button', { name: 'Done' });
    expect(done).toHaveFocus();
    fireEvent.keyDown(done, { key: 'Tab' });
    expect(close).toHaveFocus();
    fireEvent.keyDown(close, { key: 'Tab', shiftKey: true });
    expect(done).toHaveFocus();
    // Focus that got out (a click on the page behind) comes back in.
    act(() => document.body.focus());
    fireEvent.keyDown(document.body, { key: 'Tab' });
    expect(close).toHaveFocus();
  });

  it('announces each new step\'s title and text, where the focus does not move', () => {
    const steps = [
      { title: 'Step', body: 'Body' },
      { title: 'Filters', body: 'Narrow the list here.' },
    ];
    render(<LiveRegion />);
    const region = screen.getByTestId('live-region');
    const { rerender } = render(<TourOverlay tour={{ type: 'page', steps, idx: 0 }} onNext={noop} onBack={noop} onClose={noop} />);
    expect(region).toHaveTextContent('Step. Body Step 1 of 2.');
    rerender(<TourOverlay tour={{ type: 'page', steps, idx: 1 }} onNext={noop} onBack={noop} onClose={noop} />);
    expect(region).toHaveTextContent('Filters. Narrow the list here. Step 2 of 2.');
    expect(screen.getByRole('button', { name: 'Done' })).toHaveFocus();
  });
});
