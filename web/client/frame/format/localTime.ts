// Server time stamps in the browser's local format; a missing or unreadable stamp shows nothing.
function parse(stamp: unknown): Date | null {
  if (typeof stamp !== 'string' && typeof stamp !== 'number') return null;
  if (stamp === '') return null;
  const date = new Date(stamp);
  return Number.isNaN(date.getTime()) ? null : date;
}

// Building a formatter loads the locale's data, which costs far more than formatting with it: each one is
// built on first use and kept. The options are those the built-in `toLocale*String()` calls use unasked.
function keptFormatter(options: Intl.DateTimeFormatOptions): (date: Date) => string {
  let formatter: Intl.DateTimeFormat | undefined;
  return (date) => (formatter ??= new Intl.DateTimeFormat(undefined, options)).format(date);
}

const NUMERIC_DATE = { year: 'numeric', month: 'numeric', day: 'numeric' } as const;
const NUMERIC_TIME = { hour: 'numeric', minute: 'numeric', second: 'numeric' } as const;

const formatDate = keptFormatter(NUMERIC_DATE);
const formatDateTime = keptFormatter({ ...NUMERIC_DATE, ...NUMERIC_TIME });
const formatTime = keptFormatter(NUMERIC_TIME);

/** As `toLocaleDateString()`. */
export function localDate(stamp: unknown): string {
  const date = parse(stamp);
  return date ? formatDate(date) : '';
}

/** As `toLocaleString()`: the date and the time. */
export function localDateTime(stamp: unknown): string {
  const date = parse(stamp);
  return date ? formatDateTime(date) : '';
}

/** As `toLocaleTimeString()`. */
export function localTimeOfDay(stamp: unknown): string {
  const date = parse(stamp);
  return date ? formatTime(date) : '';
}
