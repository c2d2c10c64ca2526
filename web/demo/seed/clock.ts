const DAY_MS = 86_400_000;
const MINUTE_MS = 60_000;

// Every seed time is relative to one reference instant, so the demo always looks current.
export interface SeedClock {
  readonly now: number;
  daysAgo(n: number): string;
  minutesAgo(n: number): string;
}

export function createClock(now: number): SeedClock {
  return {
    now,
    daysAgo: (n) => new Date(now - n * DAY_MS).toISOString(),
    minutesAgo: (n) => new Date(now - n * MINUTE_MS).toISOString(),
  };
}
