import { act, render, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { ApiError, api } from '../api';
import { adminUser, userWith } from '../test/fixtures';
import { stubApi } from '../test/renderWithApp';
import { SessionProvider, startSessionRequest, useSession, type Session } from './SessionContext';

let session: Session;
function Probe() {
  session = useSession();
  return <span>{session.loading ? 'loading' : (session.user?.username ?? 'nobody')}</span>;
}
const mount = () => render(<SessionProvider><Probe /></SessionProvider>);

beforeEach(() => localStorage.clear());

describe('session start', () => {
  it('finishes without a user and without asking when no token is stored', async () => {
    stubApi({ me: adminUser });
    mount();
    expect(await screen.findByText('nobody')).toBeInTheDocument();
    expect(api.me).not.toHaveBeenCalled();
  });

  it('loads the user behind a stored token', async () => {
    localStorage.setItem('token', 'tk');
    stubApi({ me: adminUser });
    mount();
    expect(screen.getByText('loading')).toBeInTheDocument();
    expect(await screen.findByText('admin')).toBeInTheDocument();
  });

  it('uses the request sent before the first render instead of asking again, once', async () => {
    localStorage.setItem('token', 'tk');
    stubApi({ me: adminUser });
    startSessionRequest();
    expect(api.me).toHaveBeenCalledTimes(1);
    const first = mount();
    expect(await screen.findByText('admin')).toBeInTheDocument();
    expect(api.me).toHaveBeenCalledTimes(1);
    first.unmount();
    mount();
    expect(await screen.findByText('admin')).toBeInTheDocument();
    expect(api.me).toHaveBeenCalledTimes(2);
  });

  it('sends nothing early without a stored token', async () => {
    stubApi({ me: adminUser });
    startSessionRequest();
    mount();
    expect(await screen.findByText('nobody')).toBeInTheDocument();
    expect(api.me).not.toHaveBeenCalled();
  });

  it.each([
    ['sent early', true],
    ['sent at mount', false],
  ])('drops a stale token when the request is %s', async (_name, early) => {
    localStorage.setItem('token', 'stale');
    stubApi({ me: new ApiError(403, { error: 'Forbidden' }) });
    if (early) startSessionRequest();
    mount();
    expect(await screen.findByText('nobody')).toBeInTheDocument();
    expect(localStorage.getItem('token')).toBeNull();
  });

});

describe('sign-in and sign-out', () => {
  it('stores the token and takes the user from me', async () => {
    stubApi({ login: { token: 'new', user: userWith() }, me: adminUser });
    mount();
    await screen.findByText('nobody');
    await act(() => session.login('admin', 'pw'));
    expect(api.login).toHaveBeenCalledWith('admin', 'pw');
    expect(localStorage.getItem('token')).toBe('new');
    expect(screen.getByText('admin')).toBeInTheDocument();
  });

  it('falls back to the sign-in answer when me fails', async () => {
    stubApi({ login: { token: 'new', user: userWith() }, me: new Error('down') });
    mount();
    await screen.findByText('nobody');
    await act(() => session.login('casey', 'pw'));
    expect(screen.getByText('casey')).toBeInTheDocument();
  });

  it('passes a rejected sign-in to the caller and stores nothing', async () => {
    stubApi({ login: new ApiError(401, { error: 'Invalid username or password' }) });
    mount();
    await screen.findByText('nobody');
    await expect(session.login('x', 'y')).rejects.toThrow('Invalid username or password');
    expect(localStorage.getItem('token')).toBeNull();
  });

  it('signs out locally, and refreshUser ignores failures', async () => {
    localStorage.setItem('token', 'tk');
    stubApi({ me: adminUser });
    mount();
    await screen.findByText('admin');
    stubApi({ me: new Error('down') });
    await act(() => session.refreshUser());
    expect(screen.getByText('admin')).toBeInTheDocument();
    act(() => session.logout());
    await waitFor(() => expect(screen.getByText('nobody')).toBeInTheDocument());
    expect(localStorage.getItem('token')).toBeNull();
  });
});
