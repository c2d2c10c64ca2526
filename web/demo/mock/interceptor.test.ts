// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { DEMO_TOKEN } from '../demoToken';
import { readDemoRole, storeDemoRole } from '../demoRole';
import { buildSeed } from '../seed';
import type { DemoRole } from '../seed/users';
import { createDemoServer, randomScriptId } from './server';
import { createInterceptor, type FetchLike } from './interceptor';

const NOW = Date.parse('2026-12-15T10:00:00.000Z');
const DAY = 86_400_000;
const seed = buildSeed(NOW);

function setup(role: DemoRole | (() => DemoRole) = 'admin', now: () => number = () => NOW) {
  const realFetch = vi.fn<FetchLike>(async () => new Response('from the network'));
  const report = vi.fn();
  const fetch = createInterceptor({
    report,
    table: createDemoServer(seed, { now, randomScriptId }).table,
    realFetch,
    readRole: typeof role === 'function' ? role : () => role,
    base: () => 'http://127.0.0.1:4317',
  });
  const json = async (path: string, init?: RequestInit) => (await fetch(path, init)).json();
  return { fetch, realFetch, json, report };
}

describe('routes that share a prefix', () => {
  it.each([
    ['scheduler rules before the listing', '/api/reports/scheduler/rules', []],
    ['a report type named scheduler', '/api/reports/scheduler', { error: 'No report type "scheduler".' }],
    ['report content before the listing', '/api/reports/monthly-vulnerability/content?month=2026-04&name=x.html', { html: expect.stringContaining('Sample Report (Demo)') }],
    ['script status before the script list', '/api/software/scripts/sc-2/status', expect.arrayContaining([expect.objectContaining({ deviceId: 'dev-008', runState: 'success' })])],
    ['script list without a source', '/api/software/scripts', seed.seedScripts],
    ['script list of the software page', '/api/software/scripts?source=software-update,software-adhoc', seed.seedScripts.filter((s) => s.source.startsWith('software-'))],
    ['bare deployment history', '/api/security/deployment-history', seed.seedDeploymentHistory],
    ['deployment results sub-path', '/api/security/deployment-history/results?policyId=pol-bitlocker-001', expect.objectContaining({ summary: expect.objectContaining({ total: 8, success: 8 }) })],
    ['one control', '/api/compliance/controls/AC.L2-3.1.1', expect.objectContaining({ id: 'AC.L2-3.1.1', title: seed.seedControls[0].title })],
    ['control /mde', '/api/compliance/controls/AC.L2-3.1.1/mde', expect.objectContaining({ exposureScore: 12, applicable: true })],
    ['log types before log entries', '/api/logs/types', seed.seedLogTypes],
    ['log entries of one type', '/api/logs?type=meeting', [seed.seedLogEntries[0]]],
    ['log entries of a type without any', '/api/logs?type=visitor', []],
    ['every log entry without a type', '/api/logs', seed.seedLogEntries],
    ['queue without a status filter', '/api/queue', seed.seedQueue],
  ])('%s', async (_name, path, expected) => {
    expect(await setup().json(path)).toEqual(expected);
  });
});

describe('answers', () => {
  it('signs in with any user name and password as the current role', async () => {
    for (const role of ['admin', 'standard'] as const) {
      const answer = await setup(role).json('/api/auth/login', { method: 'POST', body: JSON.stringify({ username: 'nobody', password: 'x' }) });
      expect(answer.token).toBe(DEMO_TOKEN);
      expect(DEMO_TOKEN).toHaveLength(10);
      expect(answer.user.username).toBe(role === 'standard' ? 'standard.user' : 'demo.admin');
    }
  });

  it('lists report files named after the month they were written in, newest first, timed when answered', async () => {
    let now = NOW;
    const { json } = setup('admin', () => now);
    now = NOW + 5 * DAY;
    const files: { name: string; month: string; size: number; mtime: string }[] = await json('/api/reports/monthly-vulnerability');
    expect(files).toHaveLength(12);
    expect(files[0]).toEqual({ name: 'monthly-vulnerability_2026-12.html', month: '2026-12', size: 14200, mtime: new Date(now - 7 * DAY).toISOString() });
    expect(files.slice(1, 3).map(({ name, month, size }) => ({ name, month, size }))).toEqual([
      { name: 'monthly-vulnerability_2026-11.html', month: '2026-11', size: 13900 },
      { name: 'monthly-vulnerability_2026-10.html', month: '2026-10', size: 13600 },
    ]);
    expect(files[11]).toMatchObject({ month: '2026-01' });
  });

  it('answers 404 for a report type it does not know, and an empty list for a known type without files', async () => {
    const { fetch, json } = setup();
    const unknown = await fetch('/api/reports/Quarterly%20Access');
    expect(unknown.status).toBe(404);
    expect(await unknown.json()).toEqual({ error: 'No report type "Quarterly Access".' });
    expect(await json('/api/reports/purview-export')).toEqual([]);
  });

  it.each(['/api/security/deployment-history/results', '/api/security/deployment-history/results?policyId='])(
    '%s answers for pol-asr-001',
    async (path) => {
      const { summary, results } = await setup().json(path);
      expect(summary).toEqual({ total: 4, success: 3, failure: 1, pending: 0, conflict: 0, notApplicable: 0 });
      expect(results.map((r: { complianceState: string }) => r.complianceState)).toEqual(['compliant', 'compliant', 'compliant', 'error']);
    },
  );

  it('answers an unknown control with a not-started stub that names itself', async () => {
    expect(await setup().json('/api/compliance/controls/ZZ.L2-9.9.9')).toEqual({
      id: 'ZZ.L2-9.9.9',
      family: 'ZZ',
      familyName: 'ZZ',
      title: 'ZZ.L2-9.9.9',
      state: { status: 'not-started' },
      evidence: [],
    });
    expect((await setup().json('/api/compliance/controls/AC.L2-3.1.5')).id).toBe('AC.L2-3.1.5');
  });

  it.each([
    ['GET', '/api/no/such/thing'],
    ['GET', '/api/poam/3'],
    ['PUT', '/api/poam/3'],
    ['post', '/api/reports'],
    ['DELETE', '/api/notifications'],
  ])('%s %s has no route: 501, named on the console', async (method, path) => {
    const { fetch, report } = setup();
    const response = await fetch(path, { method });
    expect(response.status).toBe(501);
    const message = `The demo has no answer for ${method.toUpperCase()} ${path}`;
    expect(await response.json()).toEqual({ error: message });
    expect(report).toHaveBeenCalledWith(message);
  });

  it.each([
    ['PUT', '/api/setup', '{"companyName":"Renamed Ltd"}', 200, { ok: true, demo: true }],
    ['DELETE', '/api/partners/11111111-1111-1111-1111-111111111111', undefined, 200, { ok: true, demo: true }],
    ['DELETE', '/api/partners/99999999', undefined, 404, { error: 'No such partner.' }],
    ['post', '/api/poam', 'not json {', 400, { error: 'Control ID and title are required.' }],
    ['POST', '/api/auth/change-password', '{}', 200, { ok: true }],
    ['POST', '/api/wizard/start', '{}', 200, { ok: true, sessionId: 'wizard-1', userCode: 'KBRJ-ZQHX', verificationUri: 'https://microsoft.com/deviceloginus' }],
    ['PATCH', '/api/queue/q-2', '{"status":"approved"}', 409, { error: 'This request is already approved.' }],
  ])('%s %s answers %i', async (method, path, body, status, expected) => {
    const { fetch, report } = setup();
    const response = await fetch(path, { method, body });
    expect(response.status).toBe(status);
    expect(response.headers.get('Content-Type')).toBe('application/json');
    expect(await response.json()).toEqual(expected);
    expect(report).not.toHaveBeenCalled();
  });

  it('streams a report run in event-stream frames, ending with its exit code', async () => {
    const response = await setup().fetch('/api/reports/monthly-vulnerability/run', { method: 'POST' });
    expect(response.headers.get('Content-Type')).toBe('text/event-stream');
    const events = (await response.text()).split('\n\n').filter(Boolean).map((frame) => JSON.parse(frame.slice('data: '.length)));
    expect(events[0]).toEqual({ type: 'info', line: 'Demo run of monthly-vulnerability' });
    expect(events.at(-1)).toEqual({ type: 'done', code: 0 });
  });

  it('serves the responsibility matrix as Markdown with status 200', async () => {
    const response = await setup().fetch('/api/docs/inheritance-matrix?token=demo-token');
    expect(response.status).toBe(200);
    expect(response.headers.get('Content-Type')).toBe('text/markdown; charset=utf-8');
    expect(await response.text()).toBe(seed.seedMatrix);
  });

  it('answers a generated script, and gives each upload a new random script id that the script list then holds', async () => {
    const { json } = setup();
    expect(await json('/api/software/generate-script', { method: 'POST', body: '{}' })).toEqual({ ok: true, demo: true, script: expect.stringContaining('Rizovor WinGet update') });
    const first = await json('/api/software/upload-to-intune', { method: 'POST', body: '{"displayName":"A"}' });
    const second = await json('/api/software/upload-to-intune', { method: 'POST', body: '{"displayName":"B","groupId":"grp-1"}' });
    expect(first).toEqual({ ok: true, demo: true, scriptId: expect.stringMatching(/^demo-[a-z0-9]{6}$/), displayName: 'A', assigned: false });
    expect(second).toMatchObject({ displayName: 'B', assigned: true });
    expect(second.scriptId).not.toBe(first.scriptId);
    const scripts = await json('/api/software/scripts');
    expect(scripts.slice(0, 2).map((s: { id: string }) => s.id)).toEqual([second.scriptId, first.scriptId]);
    expect(scripts).toHaveLength(seed.seedScripts.length + 2);
  });

  it('answers the derived lists', async () => {
    const { json } = setup();
    expect((await json('/api/security/exposed-devices')).map((d: { id: string }) => d.id)).toEqual(['dev-008', 'dev-007', 'dev-005', 'dev-006', 'dev-003']);
    expect(await json('/api/software/detected/microsoft.edge/devices')).toEqual(seed.seedDevices.slice(0, 5).map((d) => ({ ...d, operatingSystem: d.os })));
    expect(await json('/api/software/device-count')).toEqual({ count: 8 });
    expect(await json('/api/poam/gaps')).toMatchObject({ open: 5, total: 110, completed: 2 });
    expect(await json('/api/updates/check')).toEqual(seed.seedUpdateOffer);
    const users = await json('/api/auth/graph-users');
    expect(users).toHaveLength(8);
    expect(users[0]).toEqual({ id: '1', displayName: seed.seedUsers[0].full_name, userPrincipalName: seed.seedUsers[0].email });
    expect(await json('/api/auth/graph-users?q=WHITCOMBE')).toEqual([expect.objectContaining({ displayName: 'Sam Whitcombe' })]);
    expect(await json('/api/auth/graph-users?q=zzz')).toEqual([]);
  });
});

describe('roles', () => {
  beforeEach(() => sessionStorage.clear());

  it('reads the role anew at every request, so a role switch shows the standard user', async () => {
    const { json } = setup(() => readDemoRole(sessionStorage));
    expect((await json('/api/auth/me')).role).toBe('admin');
    storeDemoRole(sessionStorage, 'standard');
    const me = await json('/api/auth/me');
    expect(me).toMatchObject({ username: 'standard.user', role: 'standard', graphLinked: true, demo: true });
    expect(me.permissions).toEqual({ viewReports: true, viewEvidence: true });
  });
});

describe('interception', () => {
  it.each([
    ['a path outside /api/', '/demo/assets/index.js'],
    ['a bare /api path', '/api'],
    ['an unparsable target', 'http://[not a host/api/health'],
  ])('passes %s to the network unchanged', async (_name, target) => {
    const { fetch, realFetch } = setup();
    const init = { method: 'GET' };
    expect(await (await fetch(target, init)).text()).toBe('from the network');
    expect(realFetch).toHaveBeenCalledWith(target, init);
  });

  it('answers /api/ on any origin, from a URL or a request object, ignoring the request object method', async () => {
    const { json, fetch, realFetch } = setup();
    expect(await json('https://compliance.customer.example/api/health')).toEqual(seed.seedHealth);
    expect(await (await fetch(new URL('http://elsewhere.example/api/setup'))).json()).toEqual(seed.seedSetup);
    expect(await (await fetch(new Request('http://elsewhere.example/api/public/config', { method: 'POST' }))).json()).toEqual(seed.seedPublicConfig);
    expect(realFetch).not.toHaveBeenCalled();
  });

  it.each(['/api/reports/%E0%A4%A', '/api/software/scripts/%zz/status', '/api/compliance/controls/%'])(
    'rejects only the request with malformed percent-encoding: %s',
    async (path) => {
      const { fetch, json } = setup();
      await expect(fetch(path)).rejects.toThrow(URIError);
      expect(await json('/api/health')).toEqual(seed.seedHealth);
    },
  );
});

describe('record answers for reads that pages take as records', () => {
  it.each([
    ['/api/onboarding/my-tasks', ['summary', 'categories', 'tasks']],
    ['/api/security/diagnostics/policy-health', ['totals', 'policies']],
    ['/api/security/diagnostics/deprecated-policies', ['policies']],
    ['/api/security/cve-auto-apply/status', ['config', 'recentHistory']],
    ['/api/security/baseline/items', ['items', 'summary']],
    ['/api/security/zero-day-notifications/status', ['config', 'state']],
    ['/api/wizard/status/demo', ['sessionId', 'status', 'error']],
    ['/api/auth/entra/device-code/status/abc', ['status']],
    ['/api/auth/entra/admin-consent-status', ['consentedAt', 'consentStatus']],
    ['/api/training/my-courses', ['courses']],
    ['/api/tabletop/scenarios', ['roles', 'scenarios']],
    ['/api/tabletop/sessions', ['sessions']],
    ['/api/compliance/controls/IA.L2-3.5.7/script', ['script']],
    ['/api/compliance/device-audits/openssl-audit', ['items']],
  ])('%s is a record', async (path, keys) => {
    const answer = await setup().json(path);
    expect(Array.isArray(answer)).toBe(false);
    expect(Object.keys(answer).sort()).toEqual([...keys].sort());
  });

  it('gives the standard user an onboarding checklist whose summary adds up', async () => {
    const { summary, categories, tasks } = await setup('standard').json('/api/onboarding/my-tasks');
    const done = tasks.filter((t: { status: string }) => t.status === 'done').length;
    expect(summary).toEqual({ done, total: tasks.length, percent: Math.round((100 * done) / tasks.length) });
    expect(done).toBeGreaterThan(0);
    expect(done).toBeLessThan(tasks.length);
    const keys = categories.map((c: { key: string }) => c.key);
    for (const task of tasks) {
      expect(keys).toContain(task.category);
      expect(task.username).toBe('standard.user');
    }
  });

  it('derives policy health totals from the deployment results', async () => {
    const { totals, policies } = await setup().json('/api/security/diagnostics/policy-health');
    expect(totals).toEqual({ policies: 5, critical: 1, degraded: 2, pending: 1, healthy: 1 });
    expect(policies.find((p: { policyId: string }) => p.policyId === 'pol-asr-001')).toMatchObject({ health: 'degraded', failingDeviceCount: 1 });
  });

  it('lists training courses as the catalogue array with answer keys, and the own courses without', async () => {
    const { json } = setup('standard');
    const catalog = await json('/api/training/courses');
    expect(Array.isArray(catalog)).toBe(true);
    expect(catalog.every((c: { quiz: { correct: number; options: string[] }[] }) => c.quiz.every((q) => q.correct < q.options.length))).toBe(true);
    const { courses } = await json('/api/training/my-courses');
    expect(courses.every((c: { audience: string }) => c.audience === 'all')).toBe(true);
    expect(JSON.stringify(courses)).not.toContain('"correct"');
  });

});
