// Server time stamps in the browser's local format; a missing or unreadable stamp shows nothing.
function parse(stamp: unknown): Date | null {
  if (typeof stamp !== 'string' && typeof stamp !== 'number') return null;
  if (stamp === '') return null;
  const date = new Date(stamp);
  return Number.isNaN(date.getTime()) ? null : date;
}

export function localDate(stamp: unknown): string {
  return parse(stamp)?.toLocaleDateString() ?? '';
}

export function localDateTime(stamp: unknown): string {
  return parse(stamp)?.toLocaleString() ?? '';
}
