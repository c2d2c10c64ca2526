import { describe, expect, it } from 'vitest';
import type { PoamItem } from '../../frame';
import { filterItems, implementedPercent, isOpen, isOverdue, poamCounts, readGaps, severityTone, targetDay, untrackedGapsText } from './poamStatus';

const NOW = Date.parse('2026-06-15T12:00:00Z');
const item = (over: Partial<PoamItem>): PoamItem => ({ id: 1, controlId: 'AC.L2-3.1.5', title: 't', severity: 'Medium', status: 'Open', ...over });

describe('open and closed statuses', () => {
  it.each([
    ['Open', true],
    ['In Progress', true],
    ['Complete', false],
    ['Risk Accepted', false],
    ['Deferred', false],
    ['completed', true],
    ['', true],
  ])('%s is open: %s', (status, open) => {
    expect(isOpen({ status })).toBe(open);
  });
});

describe('overdue', () => {
  it.each([
    ['open, target yesterday', { status: 'Open', targetDate: '2026-06-14' }, true],
    ['open, target today (midnight UTC has passed)', { status: 'In Progress', targetDate: '2026-06-15' }, true],
    ['open, target tomorrow', { status: 'Open', targetDate: '2026-06-16' }, false],
    ['open, no target', { status: 'Open', targetDate: '' }, false],
    ['open, target missing', { status: 'Open' }, false],
    ['risk accepted, past target', { status: 'Risk Accepted', targetDate: '2020-01-01' }, false],
    ['complete, past target', { status: 'Complete', targetDate: '2020-01-01' }, false],
    ['open, target stored as a time stamp', { status: 'Open', targetDate: '2026-06-01T18:00:00.000Z' }, true],
    ['open, unreadable target', { status: 'Open', targetDate: 'next week' }, false],
  ])('%s -> %s', (_, over, overdue) => {
    expect(isOverdue(item(over), NOW)).toBe(overdue);
  });
});

describe('targetDay', () => {
  it.each([
    ['2026-09-30', '2026-09-30'],
    ['2027-01-14T11:41:57.357Z', '2027-01-14'],
    ['', ''],
    [undefined, ''],
    ['end of Q3', 'end of Q3'],
  ])('%s shows as "%s"', (stored, shown) => {
    expect(targetDay(stored)).toBe(shown);
  });
});

describe('counts and filters', () => {
  const items = [
    ...Array.from({ length: 7 }, (_, i) => item({ id: i + 1, status: i % 2 ? 'Open' : 'In Progress' })),
    item({ id: 8, status: 'Complete' }),
    item({ id: 9, status: 'Risk Accepted' }),
    item({ id: 10, status: 'Deferred' }),
  ];

  it('counts 7 open, 3 closed and 10 in all', () => {
    expect(poamCounts(items, NOW)).toMatchObject({ open: 7, closed: 3, all: 10 });
    expect(filterItems(items, 'open').map((i) => i.id)).toEqual([1, 2, 3, 4, 5, 6, 7]);
    expect(filterItems(items, 'closed').map((i) => i.id)).toEqual([8, 9, 10]);
    expect(filterItems(items, 'all')).toHaveLength(10);
  });

  it('counts open High and Critical items, and only open overdue ones', () => {
    const counts = poamCounts(
      [
        item({ severity: 'Critical', status: 'In Progress', targetDate: '2026-01-01' }),
        item({ severity: 'High', status: 'Open' }),
        item({ severity: 'High', status: 'Complete', targetDate: '2026-01-01' }),
        item({ severity: 'Low', status: 'Open', targetDate: '2026-12-01' }),
      ],
      NOW,
    );
    expect(counts).toEqual({ open: 3, closed: 1, all: 4, overdue: 1, highOpen: 2 });
  });
});

describe('styles and texts', () => {
  it.each([
    ['Low', 'grey'],
    ['Medium', 'yellow'],
    ['High', 'orange'],
    ['Critical', 'red'],
    ['Severe', 'yellow'],
    [undefined, 'yellow'],
  ])('severity %s is drawn %s', (severity, tone) => {
    expect(severityTone(severity)).toBe(tone);
  });

  it.each([
    [1, 'Auto-create POA&M for 1 untracked gap'],
    [2, 'Auto-create POA&M for 2 untracked gaps'],
    [0, 'Auto-create POA&M for 0 untracked gaps'],
  ])('%i untracked -> %s', (n, textValue) => {
    expect(untrackedGapsText(n)).toBe(textValue);
  });
});

describe('gap summary', () => {
  it('reads a full summary and rounds the bar', () => {
    const gaps = readGaps({ implemented: 23, totalControls: 30, gaps: [{ id: 'a' }], gapsWithoutPoam: 'x' });
    expect(gaps).toEqual({ implemented: 23, totalControls: 30, gaps: [{ id: 'a' }], gapsWithoutPoam: [] });
    expect(implementedPercent(gaps!)).toBe(77);
  });

  it.each([[{ open: 5, total: 30, completed: 2 }], [undefined], [{ implemented: '3', totalControls: 110 }]])(
    'has no summary without its counts: %j',
    (answer) => {
      expect(readGaps(answer)).toBeNull();
    },
  );

  it('draws an empty bar for zero controls', () => {
    expect(implementedPercent({ implemented: 0, totalControls: 0 })).toBe(0);
  });
});
