// Server time stamps in the browser's local format; '' for a missing or unreadable stamp.
function read(stamp: unknown): Date | null {
  if (typeof stamp !== 'string' || !stamp) return null;
  const date = new Date(stamp);
  return Number.isNaN(date.getTime()) ? null : date;
}

export const localDate = (stamp: unknown) => read(stamp)?.toLocaleDateString() ?? '';
export const localDateTime = (stamp: unknown) => read(stamp)?.toLocaleString() ?? '';
