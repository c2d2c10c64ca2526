import { afterEach, describe, expect, it, vi } from 'vitest';
import { localDate, localDateTime, localTimeOfDay } from './localTime';

const stamps: [string, string | number][] = [
  ['an ISO stamp', '2026-12-15T10:00:00.000Z'],
  ['midnight UTC on new year', '2026-01-01T00:00:00Z'],
  ['the last millisecond of a day', '2026-06-30T23:59:59.999Z'],
  ['an afternoon last century', '1999-12-31T15:34:56Z'],
  ['milliseconds since the epoch', 1765800000000],
  ['the epoch itself', 0],
  ['a date without a time', '2026-12-15'],
];

describe('local stamps', () => {
  it.each(stamps)('read as the built-in locale strings: %s', (_, stamp) => {
    const date = new Date(stamp);
    expect([localDate(stamp), localDateTime(stamp), localTimeOfDay(stamp)]).toEqual([
      date.toLocaleDateString(),
      date.toLocaleString(),
      date.toLocaleTimeString(),
    ]);
  });

  it.each([
    ['missing', undefined],
    ['null', null],
    ['empty', ''],
    ['unreadable', 'not a date'],
    ['not a number', Number.NaN],
    ['an object', { at: '2026-12-15T10:00:00Z' }],
  ])('show nothing for a stamp that is %s', (_, stamp) => {
    expect([localDate(stamp), localDateTime(stamp), localTimeOfDay(stamp)]).toEqual(['', '', '']);
  });
});

describe('formatters', () => {
  const RealFormat = Intl.DateTimeFormat;
  afterEach(() => {
    Intl.DateTimeFormat = RealFormat;
  });

  it('are built once for each kind of stamp and kept, not built on every call', async () => {
    let built = 0;
    Intl.DateTimeFormat = class extends RealFormat {
      constructor(...args: ConstructorParameters<typeof RealFormat>) {
        super(...args);
        built++;
      }
    } as typeof RealFormat;
    const perCall = ['toLocaleString', 'toLocaleDateString', 'toLocaleTimeString'] as const;
    const spies = perCall.map((name) => vi.spyOn(Date.prototype, name));
    vi.resetModules();
    const fresh = await import('./localTime');
    for (const [, stamp] of [...stamps, ...stamps]) {
      fresh.localDate(stamp);
      fresh.localDateTime(stamp);
      fresh.localTimeOfDay(stamp);
    }
    expect(built).toBe(3);
    for (const spy of spies) expect(spy).not.toHaveBeenCalled();
  });
});
