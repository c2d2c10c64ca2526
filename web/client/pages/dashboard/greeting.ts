import type { CurrentUser } from '../../frame';

export function greetingFor(hour: number): string {
  if (hour < 12) return 'Good morning';
  if (hour < 18) return 'Good afternoon';
  return 'Good evening';
}

// The first word of the full name (or user name), else the user name.
export function firstName(user: Pick<CurrentUser, 'full_name' | 'username'>): string {
  const name = user.full_name || user.username || '';
  return name.split(' ')[0] || user.username;
}

export function displayName(user: Pick<CurrentUser, 'full_name' | 'username'>): string {
  return user.full_name || user.username;
}
