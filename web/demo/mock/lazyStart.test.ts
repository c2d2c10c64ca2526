import { afterEach, describe, expect, it, vi } from 'vitest';
import { createFileTable } from '../files/demoOpener';
import { buildSeed, type DemoSeed } from '../seed';
import { builtSections } from '../seed/lazySections';
import { createInterceptor } from './interceptor';
import { createDemoServer, randomScriptId } from './server';
import type { DemoState } from './state';

// A demo start builds only the parts of the seed its first page reads; the rest waits for its first request.
const NOW = Date.parse('2026-12-15T10:00:00.000Z');
const DAY = 86_400_000;

const start = () => {
  const seed = buildSeed(NOW);
  const server = createDemoServer(seed, { now: () => NOW, randomScriptId });
  createFileTable(server.context);
  const fetch = createInterceptor({
    table: server.table,
    realFetch: vi.fn(),
    readRole: () => 'admin',
    base: () => 'http://127.0.0.1:4317',
    report: vi.fn(),
  });
  return { seed, state: server.state, fetch };
};

// What the signed-in layout and the admin's dashboard ask for when the demo opens.
const DASHBOARD_START = [
  '/api/auth/me',
  '/api/notifications',
  '/api/reports',
  '/api/security/score',
  '/api/security/exposure',
  '/api/security/alerts',
  '/api/queue?status=pending',
  '/api/compliance/controls',
];

afterEach(() => {
  vi.useRealTimers();
});

describe('a demo start', () => {
  it('builds no part of the seed or the state before the first request', () => {
    const { seed, state } = start();
    expect(builtSections(seed)).toEqual([]);
    expect(builtSections(state)).toEqual([]);
  });

  it('builds for the dashboard only the parts its requests read', async () => {
    const { seed, state, fetch } = start();
    for (const path of DASHBOARD_START) expect((await fetch(path)).status, path).toBe(200);
    expect(builtSections(seed).sort()).toEqual([
      'familyNames',
      'seedAlerts',
      'seedControls',
      'seedExposure',
      'seedNotifications',
      'seedQueue',
      'seedReportTypes',
      'seedSecureScore',
      'seedUsers',
    ]);
    expect(builtSections(state).sort()).toEqual(['alertStatus', 'controls', 'dismissedNotifications', 'queue', 'reportRuns', 'users']);
  });
});

// Every part read on its own, days after the start, against the same seed read whole at the start.
describe('a part built on its first read', () => {
  const whole = <T extends object>(sections: T): T => Object.fromEntries(Object.entries(sections)) as T;
  const eagerSeed = whole(buildSeed(NOW));
  const eagerState = whole(start().state);
  const later = () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(NOW + 3 * DAY);
  };
  // A joiner's temporary password is new for every page load, so two seeds never share it; the clock is
  // compared by what it reads.
  const comparable = (value: unknown): unknown => {
    if (Array.isArray(value)) return value.map(comparable);
    if (value && typeof value === 'object' && 'daysAgo' in value) {
      const clock = value as DemoSeed['clock'];
      return { now: clock.now, daysAgo: clock.daysAgo(3), minutesAgo: clock.minutesAgo(5) };
    }
    if (value && typeof value === 'object' && 'spawnedUser' in value) {
      const record = value as { spawnedUser?: { tempPassword?: string } };
      return { ...record, spawnedUser: { ...record.spawnedUser, tempPassword: record.spawnedUser?.tempPassword && 'random' } };
    }
    return value;
  };

  it.each(Object.keys(eagerSeed) as (keyof DemoSeed)[])('equals the one built at the start: seed %s', (key) => {
    const seed = buildSeed(NOW);
    later();
    expect(comparable(seed[key])).toEqual(comparable(eagerSeed[key]));
    expect(builtSections(seed)).toEqual([key]);
  });

  it.each(Object.keys(eagerState) as (keyof DemoState)[])('equals the one built at the start: state %s', (key) => {
    const { state } = start();
    later();
    expect(comparable(state[key])).toEqual(comparable(eagerState[key]));
  });
});
