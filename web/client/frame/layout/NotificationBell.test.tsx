import { act, fireEvent, screen } from '@testing-library/react';
import { Link } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { api, type NotificationItem } from '../api';
import { renderWithApp, stubApi } from '../test/renderWithApp';
import { NotificationBell } from './NotificationBell';

const item = (id: number, severity?: string, extra: Partial<NotificationItem> = {}): NotificationItem => ({ id, severity, title: `Item ${id}`, ...extra });
const many = (n: number, severity = 'low') => Array.from({ length: n }, (_, i) => item(i + 1, severity));

async function settle() {
  await act(async () => {
    await Promise.resolve();
  });
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('the bell badge', () => {
  it.each([
    ['no items', [], null, '0 notifications'],
    ['one item', [item(1, 'low')], '1', '1 notification'],
    ['two items', many(2), '2', '2 notifications'],
    ['99 items', many(99), '99', '99 notifications'],
    ['150 items', many(150), '99+', '150 notifications'],
  ])('with %s', async (_, items, badge, title) => {
    stubApi({ getNotifications: { items } });
    renderWithApp(<NotificationBell />);
    await settle();
    const bell = screen.getByRole('button', { name: title });
    expect(bell).toHaveAttribute('title', title);
    const shown = bell.querySelector('[data-badge]');
    expect(shown?.textContent ?? null).toBe(badge);
  });

  it.each([
    ['red when an item is high', [item(1, 'low'), item(2, 'high')], 'bg-red-500'],
    ['yellow otherwise', [item(1, 'medium'), item(2, 'HIGH')], 'bg-amber-400'],
  ])('is %s', async (_, items, colour) => {
    stubApi({ getNotifications: { items } });
    renderWithApp(<NotificationBell />);
    await settle();
    expect(document.querySelector('[data-badge]')).toHaveClass(colour);
  });

  it('treats an answer without items as an empty list', async () => {
    stubApi({ getNotifications: {} as never });
    renderWithApp(<NotificationBell />);
    await settle();
    fireEvent.click(screen.getByRole('button', { name: '0 notifications' }));
    expect(screen.getByText('All caught up.')).toBeInTheDocument();
    expect(screen.getByText('Notifications (0)')).toBeInTheDocument();
  });
});

describe('the bell poll', () => {
  it('asks every 60 000 ms, keeps the last list when a poll fails and stops when unmounted', async () => {
    const answers = [{ items: many(2) }, new Error('offline'), { items: many(3) }];
    const get = vi.spyOn(api, 'getNotifications').mockImplementation(() => {
      const next = answers.shift()!;
      return next instanceof Error ? Promise.reject(next) : Promise.resolve(next);
    });
    const { unmount } = renderWithApp(<NotificationBell />);
    await settle();
    expect(get).toHaveBeenCalledTimes(1);
    await act(async () => vi.advanceTimersByTime(59_999));
    expect(get).toHaveBeenCalledTimes(1);
    await act(async () => vi.advanceTimersByTime(1));
    expect(get).toHaveBeenCalledTimes(2);
    expect(screen.getByRole('button', { name: '2 notifications' })).toBeInTheDocument();
    await act(async () => vi.advanceTimersByTime(60_000));
    expect(screen.getByRole('button', { name: '3 notifications' })).toBeInTheDocument();
    unmount();
    await act(async () => vi.advanceTimersByTime(120_000));
    expect(get).toHaveBeenCalledTimes(3);
  });
});

describe('the bell panel', () => {
  it('removes a dismissed row at once and ignores a failed dismiss', async () => {
    stubApi({ getNotifications: { items: [item(1, 'high'), item(2, 'low')] }, dismissNotification: new Error('nope') });
    renderWithApp(<NotificationBell />);
    await settle();
    fireEvent.click(screen.getByRole('button', { name: '2 notifications' }));
    fireEvent.click(screen.getByRole('button', { name: 'Dismiss Item 1' }));
    await settle();
    expect(api.dismissNotification).toHaveBeenCalledWith(1);
    expect(screen.queryByText('Item 1')).toBeNull();
    expect(screen.getByText('Notifications (1)')).toBeInTheDocument();
    // The focus moves on to the row that took its place, not to the page behind.
    expect(screen.getByRole('button', { name: /^Item 2/ })).toHaveFocus();
  });

  it('hands the focus to the bell when the last row is dismissed, and the panel says so', async () => {
    stubApi({ getNotifications: { items: [item(1)] }, dismissNotification: { ok: true } });
    renderWithApp(<NotificationBell />);
    await settle();
    const bell = screen.getByRole('button', { name: '1 notification' });
    fireEvent.click(bell);
    const dismiss = screen.getByRole('button', { name: 'Dismiss Item 1' });
    dismiss.focus();
    fireEvent.click(dismiss);
    await settle();
    expect(screen.getByText('All caught up.')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '0 notifications' })).toHaveFocus();
  });

  it('follows a row with an address and closes; a press outside closes too', async () => {
    stubApi({ getNotifications: { items: [item(1, 'medium', { href: '/queue', description: 'Two waiting' }), item(2)] } });
    const view = renderWithApp(<NotificationBell />, { route: '/' });
    await settle();
    fireEvent.click(screen.getByRole('button', { name: '2 notifications' }));
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: '2 notifications' }));
    fireEvent.click(screen.getByRole('button', { name: /^Item 1/ }));
    expect(view.location()).toBe('/queue');
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('takes the focus, closes on Escape and gives the focus back to the bell', async () => {
    stubApi({ getNotifications: { items: [item(1, 'high'), item(2)] } });
    renderWithApp(<NotificationBell />);
    await settle();
    const bell = screen.getByRole('button', { name: '2 notifications' });
    bell.focus();
    fireEvent.click(bell);
    const panel = screen.getByRole('dialog', { name: 'Notifications' });
    expect(panel).toHaveAttribute('open');
    expect(screen.getByRole('button', { name: /^Item 1/ })).toHaveFocus();
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(bell).toHaveFocus();
  });

  it('closes when the route changes', async () => {
    stubApi({ getNotifications: { items: [item(1)] } });
    const view = renderWithApp(
      <>
        <NotificationBell />
        <Link to="/poam">POA&M</Link>
      </>,
      { route: '/' },
    );
    await settle();
    fireEvent.click(screen.getByRole('button', { name: '1 notification' }));
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('link', { name: 'POA&M' }));
    expect(view.location()).toBe('/poam');
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('closes when the focus moves on outside it, and leaves the focus there', async () => {
    stubApi({ getNotifications: { items: [item(1)] } });
    renderWithApp(
      <>
        <NotificationBell />
        <Link to="/poam">POA&M</Link>
      </>,
    );
    await settle();
    fireEvent.click(screen.getByRole('button', { name: '1 notification' }));
    const link = screen.getByRole('link', { name: 'POA&M' });
    act(() => link.focus());
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(link).toHaveFocus();
  });
});
