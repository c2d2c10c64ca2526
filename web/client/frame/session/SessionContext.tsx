import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { api, type CurrentUser } from '../api';
import { readStored, removeStored, storageKeys, writeStored } from '../storage';

export interface Session {
  user: CurrentUser | null;
  loading: boolean;
  login: (username: string, password: string) => Promise<void>;
  logout: () => void;
  refreshUser: () => Promise<void>;
}

export const SessionContext = createContext<Session | null>(null);

export function useSession(): Session {
  const session = useContext(SessionContext);
  if (!session) throw new Error('useSession needs a SessionProvider');
  return session;
}

// The signed-in user; only for views behind the guard.
export function useUser(): CurrentUser {
  const { user } = useSession();
  if (!user) throw new Error('useUser needs a signed-in user');
  return user;
}

// The stored token's user, asked for once at start; taken by the first provider to mount.
let startedRequest: Promise<CurrentUser> | null = null;

/**
 * Sends the request for the stored token's user before the first render, so that it travels while
 * React draws the loading screen instead of after it.
 */
export function startSessionRequest(): void {
  startedRequest = readStored(storageKeys.token) ? api.me() : null;
  // Handled when the provider takes it; this only keeps an early failure from being reported as unhandled.
  startedRequest?.catch(() => undefined);
}

function takeStartedRequest(): Promise<CurrentUser> | null {
  const request = startedRequest;
  startedRequest = null;
  return request;
}

export function SessionProvider({ children }: { children: ReactNode }) {
  const [user, setUser] = useState<CurrentUser | null>(null);
  const [loading, setLoading] = useState(true);

  useEffect(() => {
    let live = true;
    const start = async () => {
      const request = takeStartedRequest();
      if (!request && !readStored(storageKeys.token)) return;
      try {
        const me = await (request ?? api.me());
        if (live) setUser(me);
      } catch {
        removeStored(storageKeys.token);
      }
    };
    void start().finally(() => {
      if (live) setLoading(false);
    });
    return () => {
      live = false;
    };
  }, []);

  const login = useCallback(async (username: string, password: string) => {
    const answer = await api.login(username, password);
    writeStored(storageKeys.token, answer.token);
    try {
      setUser(await api.me());
    } catch {
      setUser(answer.user);
    }
  }, []);

  const logout = useCallback(() => {
    removeStored(storageKeys.token);
    setUser(null);
  }, []);

  const refreshUser = useCallback(async () => {
    try {
      setUser(await api.me());
    } catch {
      // The current user stays as it was.
    }
  }, []);

  const value = useMemo(() => ({ user, loading, login, logout, refreshUser }), [user, loading, login, logout, refreshUser]);
  return <SessionContext.Provider value={value}>{children}</SessionContext.Provider>;
}
