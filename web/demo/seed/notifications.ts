import type { SeedClock } from './clock';

export function buildNotifications(clock: SeedClock) {
  const note = (id: string, kind: string, title: string, description: string, days: number) => ({
    id,
    kind,
    title,
    description,
    createdAt: clock.daysAgo(days),
    dismissed: false,
  });
  return [
    note('n-1', 'info', 'Welcome to Rizovor demo', 'Try toggling between Admin and Standard User in the demo banner.', 0),
    note('n-2', 'warning', '2 POA&M items past target date', 'Review and reschedule overdue items.', 1),
    note('n-3', 'info', 'Quarterly access review due', 'Run the access review wizard.', 3),
  ];
}
