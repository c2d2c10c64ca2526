import type { CurrentUser } from '../api';
import { adminEntries, primaryEntries, type NavEntry } from './navEntries';

// Admins pass every gate; an entry without a gate of its own is for admins only.
export function passesGate(entry: NavEntry, user: Pick<CurrentUser, 'role' | 'permissions'>): boolean {
  if (user.role === 'admin' || entry.always) return true;
  const held = user.permissions ?? {};
  if (entry.perm && held[entry.perm] === true) return true;
  return !!entry.anyPerm?.some((flag) => held[flag] === true);
}

export interface VisibleNavigation {
  primary: NavEntry[];
  admin: NavEntry[];
  // "Admin" or "Compliance"; null when the section is empty.
  sectionHeading: string | null;
}

export function visibleNavigation(user: Pick<CurrentUser, 'role' | 'permissions'>): VisibleNavigation {
  const admin = adminEntries.filter((e) => passesGate(e, user));
  return {
    primary: primaryEntries.filter((e) => passesGate(e, user)),
    admin,
    sectionHeading: admin.length ? (user.role === 'admin' ? 'Admin' : 'Compliance') : null,
  };
}
