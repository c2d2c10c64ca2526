import { act, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, useLocation } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TourProvider, useTour, type TourController } from './TourContext';
import { TutorialButton } from './TutorialButton';
import type { TourStep } from './tourTypes';
import { useWelcomeTour } from './useWelcomeTour';

let tour: TourController | null = null;
let path = '';

function Probe() {
  tour = useTour();
  path = useLocation().pathname;
  return null;
}

function renderTour(extra: React.ReactNode = null) {
  return render(
    <MemoryRouter initialEntries={['/start']}>
      <TourProvider>
        <Probe />
        {extra}
      </TourProvider>
    </MemoryRouter>,
  );
}

const steps: TourStep[] = [
  { title: 'One', body: 'b1', href: '/one' },
  { title: 'Two', body: 'b2' },
  { title: 'Three', body: 'b3', href: '/three' },
];

beforeEach(() => {
  localStorage.clear();
  tour = null;
});
afterEach(() => vi.useRealTimers());

describe('the tour controller', () => {
  it('starts at the first step and opens its route; Next follows routes, Back never navigates', () => {
    renderTour();
    act(() => tour!.start('page', steps));
    expect(tour!.active).toMatchObject({ type: 'page', idx: 0 });
    expect(path).toBe('/one');
    act(() => tour!.next());
    expect(path).toBe('/one');
    act(() => tour!.next());
    expect(tour!.active?.idx).toBe(2);
    expect(path).toBe('/three');
    act(() => tour!.back());
    act(() => tour!.back());
    act(() => tour!.back());
    expect(tour!.active?.idx).toBe(0);
    expect(path).toBe('/three');
  });

  it('Next on the last step ends the tour', () => {
    renderTour();
    act(() => tour!.start('page', [{ title: 'Only', body: '' }]));
    act(() => tour!.next());
    expect(tour!.active).toBeNull();
  });

  it.each([
    ['the welcome tour records its completion', 'sidebar' as const, '1'],
    ['a page tutorial leaves no trace', 'page' as const, null],
  ])('closing: %s', async (_, type, stored) => {
    renderTour();
    act(() => tour!.start(type, steps));
    fireEvent.click(await screen.findByRole('button', { name: 'Close tour' }));
    expect(tour!.active).toBeNull();
    expect(localStorage.getItem('rizovor.sidebarTour.completed')).toBe(stored);
  });

  it('shows the card with progress, Back from the second step and Done on the last', async () => {
    renderTour();
    act(() => tour!.start('page', [{ title: 'A', body: 'first' }, { title: 'B', body: 'last', complete: true }]));
    expect(await screen.findByRole('dialog', { name: 'A' })).toHaveTextContent('first');
    expect(screen.queryByRole('button', { name: 'Back' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Next' }));
    expect(screen.getByRole('button', { name: 'Back' })).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'Done' }));
    expect(tour!.active).toBeNull();
  });

  it('restarting the welcome tour forgets its completion and runs it', () => {
    localStorage.setItem('rizovor.sidebarTour.completed', '1');
    renderTour();
    act(() => tour!.restartWelcomeTour());
    expect(localStorage.getItem('rizovor.sidebarTour.completed')).toBeNull();
    expect(tour!.active).toMatchObject({ type: 'sidebar', idx: 0 });
    expect(tour!.active!.steps).toHaveLength(14);
    expect(tour!.active!.steps[2]).toMatchObject({ title: 'Reports', href: '/reports', target: 'aside nav a[href="/reports"]' });
  });
});

describe('the welcome tour start', () => {
  function Welcome() {
    useWelcomeTour();
    return null;
  }

  it('starts 800 ms after the layout appears', () => {
    vi.useFakeTimers();
    renderTour(<Welcome />);
    act(() => vi.advanceTimersByTime(799));
    expect(tour!.active).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(tour!.active?.type).toBe('sidebar');
    // Its own route changes do not schedule it again.
    act(() => tour!.next());
    act(() => tour!.next());
    expect(path).toBe('/reports');
    act(() => vi.advanceTimersByTime(2000));
    expect(tour!.active?.idx).toBe(2);
  });

  it('does not start once completed, nor when the layout leaves first', () => {
    vi.useFakeTimers();
    localStorage.setItem('rizovor.sidebarTour.completed', '1');
    renderTour(<Welcome />);
    act(() => vi.advanceTimersByTime(2000));
    expect(tour!.active).toBeNull();
    localStorage.clear();
    const { unmount } = renderTour(<Welcome />);
    unmount();
    act(() => vi.advanceTimersByTime(2000));
    expect(tour!.active).toBeNull();
  });
});

describe('TutorialButton', () => {
  it('wraps the page steps between an opening and a closing step', () => {
    renderTour(<TutorialButton title="POA&M Tutorial" steps={[{ title: 'New', body: 'Add one', target: '[data-tour="poam-new"]' }]} />);
    fireEvent.click(screen.getByRole('button', { name: 'Tutorial' }));
    expect(screen.getByRole('button', { name: 'Tutorial' })).toHaveAttribute('title', 'Page tutorial');
    expect(tour!.active).toEqual({
      type: 'page',
      idx: 0,
      steps: [
        { title: 'POA&M Tutorial', body: 'Quick walkthrough of this page. Use Next / Back to navigate.' },
        { title: 'New', body: 'Add one', target: '[data-tour="poam-new"]' },
        { title: 'Done', body: 'You\'re all set. Click the "?" button anytime to re-run this tutorial.', complete: true },
      ],
    });
  });

  it('keeps the page behind inert while it runs, then gives the focus back to the button', async () => {
    renderTour(<TutorialButton steps={[]} />);
    const button = screen.getByRole('button', { name: 'Tutorial' });
    button.focus();
    fireEvent.click(button);
    expect(await screen.findByRole('button', { name: 'Next' })).toHaveFocus();
    expect(button.closest('[inert]')).not.toBeNull();
    fireEvent.keyDown(screen.getByRole('button', { name: 'Next' }), { key: 'Escape' });
    await act(async () => undefined);
    expect(tour!.active).toBeNull();
    expect(button.closest('[inert]')).toBeNull();
    expect(button).toHaveFocus();
  });

  it('renders nothing outside a tour controller', () => {
    const { container } = render(<TutorialButton steps={[]} />);
    expect(container).toBeEmptyDOMElement();
  });
});
