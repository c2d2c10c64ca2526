import type { CurrentUser, PermissionFlag } from '../api';

export const adminUser: CurrentUser = { id: 1, username: 'admin', full_name: 'Ada Admin', email: 'ada@example.test', role: 'admin', permissions: {} };

// A non-admin user holding exactly `flags`.
export function userWith(...flags: PermissionFlag[]): CurrentUser {
  return {
    id: 2,
    username: 'casey',
    full_name: 'Casey User',
    email: 'casey@example.test',
    role: 'user',
    permissions: Object.fromEntries(flags.map((f) => [f, true])),
  };
}
