import type { NotificationItem } from '../api';

export function badgeText(count: number): string {
  return count > 99 ? '99+' : String(count);
}

export function bellTitle(count: number): string {
  return `${count} notification${count === 1 ? '' : 's'}`;
}

export function badgeIsUrgent(items: NotificationItem[]): boolean {
  return items.some((item) => item.severity === 'high');
}
