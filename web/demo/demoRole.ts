import type { DemoRole } from './seed/users';

export const ROLE_KEY = 'demo.role';

export function readDemoRole(storage: Storage): DemoRole {
  return storage.getItem(ROLE_KEY) === 'standard' ? 'standard' : 'admin';
}

/** Stores a role; anything other than "standard" counts as "admin". */
export function storeDemoRole(storage: Storage, role: unknown): DemoRole {
  const stored: DemoRole = role === 'standard' ? 'standard' : 'admin';
  storage.setItem(ROLE_KEY, stored);
  return stored;
}
