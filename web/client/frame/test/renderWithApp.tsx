import { render, type RenderResult } from '@testing-library/react';
import userEvent, { type UserEvent } from '@testing-library/user-event';
import type { ReactElement } from 'react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom';
import { vi } from 'vitest';
import { api, type Api, type CurrentUser } from '../api';
import { SessionContext, type Session } from '../session/SessionContext';
import { TourProvider } from '../tour/TourContext';
import { adminUser } from './fixtures';

export interface RenderOptions {
  // The signed-in user; null renders signed out.
  user?: CurrentUser | null;
  // The address the router starts at.
  route?: string;
  // The route pattern the element is mounted under, for pages that read parameters.
  path?: string;
}

export interface Rendered extends RenderResult {
  session: Session;
  user: UserEvent;
  // The router's current path, for asserting navigation.
  location: () => string;
}

function LocationProbe({ into }: { into: { path: string } }) {
  into.path = useLocation().pathname;
  return null;
}

// Renders `ui` inside the app's providers: a session with `user`, a memory router, the tour controller.
export function renderWithApp(ui: ReactElement, { user = adminUser, route = '/', path = '*' }: RenderOptions = {}): Rendered {
  const session: Session = { user, loading: false, login: vi.fn(), logout: vi.fn(), refreshUser: vi.fn() };
  const where = { path: route };
  const result = render(
    <SessionContext.Provider value={session}>
      <MemoryRouter initialEntries={[route]}>
        <TourProvider>
          <Routes>
            <Route path={path} element={ui} />
          </Routes>
          <LocationProbe into={where} />
        </TourProvider>
      </MemoryRouter>
    </SessionContext.Provider>,
  );
  return { ...result, session, user: userEvent.setup(), location: () => where.path };
}

type Answer<K extends keyof Api> = Awaited<ReturnType<Api[K]>>;
export type ApiStubs = { [K in keyof Api]?: Answer<K> | Error | Api[K] };

// Answers catalogue entries in a test: a value resolves, an Error rejects, a function replaces the entry.
// Stubs are restored after each test.
export function stubApi(stubs: ApiStubs): void {
  const catalogue = api as unknown as Record<string, (...args: unknown[]) => unknown>;
  for (const [name, stub] of Object.entries(stubs)) {
    const spy = vi.spyOn(catalogue, name);
    if (typeof stub === 'function') spy.mockImplementation(stub as (...args: unknown[]) => unknown);
    else if (stub instanceof Error) spy.mockImplementation(() => Promise.reject(stub));
    else spy.mockImplementation(() => Promise.resolve(stub));
  }
}
