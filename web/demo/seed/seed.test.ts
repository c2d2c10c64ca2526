import { describe, expect, it } from 'vitest';
import { buildSeed } from '.';
import { createClock } from './clock';
import { microsoftDocs, microsoftLinks, sharePointAdminUrl } from '../../client/frame/links/microsoftLinks';
import { requirementValues } from '../../client/pages/compliance/readiness/requirementValues';
import { findControl, makeControl, type SeedControl } from './controls';
import { deploymentResults } from './deployments';
import { scriptRunStatus } from './software';
import { demoUser } from './users';

const NOW = Date.parse('2026-12-15T10:00:00.000Z');
const DAY = 86_400_000;
const seed = buildSeed(NOW);
const iso = (ms: number) => new Date(ms).toISOString();
const DEFAULT_IMPLEMENTATION = 'This control is implemented through tenant policies and enforced via the Rizovor platform.';

describe('controls', () => {
  it('holds each of the 110 Level 2 requirements once, in NIST order, across all 14 families', () => {
    const ids = seed.seedControls.map((c) => c.id);
    expect(ids).toEqual(requirementValues.map((r) => r.id));
    for (const c of seed.seedControls) expect(c.id.startsWith(`${c.family}.L2-3.`)).toBe(true);
    expect(Object.keys(seed.familyNames)).toEqual(['AC', 'AT', 'AU', 'CA', 'CM', 'IA', 'IR', 'MA', 'MP', 'PE', 'PS', 'RA', 'SC', 'SI']);
  });

  // The core set keeps the default texts; the rest describe their own requirement and how it is met.
  it('keeps the core 30 as they were: 23 complete, 6 in progress, 1 not started', () => {
    const core = seed.seedControls.filter((c) => c.description === `Demo description for ${c.id} from the ${c.familyName} family.`);
    const count = (status: string) => core.filter((c) => c.state.status === status).length;
    expect([core.length, count('complete'), count('in-progress'), count('not-started')]).toEqual([30, 23, 6, 1]);
    expect(core.filter((c) => c.implementation !== DEFAULT_IMPLEMENTATION)).toEqual([]);
    const rest = seed.seedControls.filter((c) => !core.includes(c));
    expect(rest.filter((c) => c.implementation === DEFAULT_IMPLEMENTATION || c.title.includes(' requirement'))).toEqual([]);
  });

  // What each optional panel of the control card needs, so that a visitor can open every one.
  it.each([
    ['graphDeploy', (c: SeedControl) => c.graphDeploy === true],
    ['a high-risk deploy warning on a Graph policy', (c: SeedControl) => c.graphDeploy === true && c.deployWarning?.level === 'high'],
    ['a lesser deploy warning on a script', (c: SeedControl) => !!c.remediationScript && !!c.deployWarning && c.deployWarning.level !== 'high'],
    ['weak evidence on a scriptable control', (c: SeedControl) => c.evidenceQuality === 'weak' && c.scriptable],
    ['manual evidence with steps on a control without a script check', (c: SeedControl) => c.evidenceQuality === 'manual' && !c.scriptable && (c.manualSteps?.length ?? 0) > 0],
    ['legacy evidence', (c: SeedControl) => (c.legacyEvidence?.length ?? 0) > 0],
    ['a deployment history in the card shape', (c: SeedControl) =>
      ((c.state.graphDeployments ?? []) as Record<string, unknown>[]).some((d) => d.status === 'created' && d.policyName && d.policyId && d.timestamp === iso(NOW - 40 * DAY))],
  ])('seeds a control with %s', (_, carries) => {
    expect(seed.seedControls.some(carries)).toBe(true);
  });

  it('applies the options and defaults of makeControl', () => {
    const ra = findControl(seed.seedControls, 'RA.L2-3.11.2');
    expect(ra).toMatchObject({ family: 'RA', familyName: 'Risk Assessment', scriptable: true, recurring: true, recurringIntervalDays: 30, priority: 'medium', remediationScript: null });
    const ia = findControl(seed.seedControls, 'IA.L2-3.5.7');
    expect(ia).toMatchObject({ priority: 'high', scriptable: true, remediationScript: 'set-password-policy.ps1', evidence: [] });
    const made = makeControl(createClock(NOW), 'XX.L2-1.1.1', 'XX', 'complete', { evidence: ['a.pdf', 'b.pdf'] });
    expect(made).not.toHaveProperty('graphDeploy');
    expect(made.state).not.toHaveProperty('graphDeployments');
    expect(made).toMatchObject({
      familyName: 'XX',
      title: 'XX.L2-1.1.1 - XX requirement',
      description: 'Demo description for XX.L2-1.1.1 from the XX family.',
      implementation: DEFAULT_IMPLEMENTATION,
      recurring: false,
      recurringIntervalDays: 90,
      state: { status: 'complete', completedAt: iso(NOW - 30 * DAY), updatedAt: iso(NOW - 14 * DAY), notes: '' },
      evidence: [
        { filename: 'a.pdf', uploadedAt: iso(NOW - 20 * DAY) },
        { filename: 'b.pdf', uploadedAt: iso(NOW - 25 * DAY) },
      ],
    });
    expect(makeControl(createClock(NOW), 'AC.L2-3.1.9', 'AC', 'in-progress').state.completedAt).toBeNull();
  });
});

describe('times', () => {
  it('moves every time with the load instant', () => {
    const later = buildSeed(NOW + 7 * DAY);
    const shift = (a: string, b: string) => Date.parse(b) - Date.parse(a);
    expect(shift(seed.seedControls[0].state.completedAt!, later.seedControls[0].state.completedAt!)).toBe(7 * DAY);
    expect(shift(seed.seedSignIns[0].createdDateTime, later.seedSignIns[0].createdDateTime)).toBe(7 * DAY);
    expect(seed.seedControls[0].state.completedAt).toBe(iso(NOW - 30 * DAY));
    expect(seed.seedPoam[0].targetDate).toBe(iso(NOW + 30 * DAY));
    expect(seed.seedSignIns[0].createdDateTime).toBe(iso(NOW - 60 * 60_000));
    expect(seed.seedSignIns[1].createdDateTime).toBe(iso(NOW - DAY));
  });

  it('writes times as UTC ISO texts with milliseconds', () => {
    const times = JSON.stringify(seed).match(/\d{4}-\d\d-\d\dT[^"]*/g) ?? [];
    expect(times.length).toBeGreaterThan(50);
    for (const t of times) expect(t).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  });
});

describe('people and places', () => {
  it('has eight users with distinct fictional names and first.last addresses on a reserved domain', () => {
    expect(seed.seedUsers.map((u) => u.id)).toEqual([1, 2, 3, 4, 5, 6, 7, 8]);
    expect(new Set(seed.seedUsers.map((u) => u.full_name)).size).toBe(8);
    for (const u of seed.seedUsers) {
      const [first, last] = u.full_name.toLowerCase().split(' ');
      expect(u.email).toBe(`${first}.${last}@democorp.example`);
      expect(u.email).toMatch(/^[a-z]+\.[a-z]+@/);
    }
    expect(seed.seedUsers.filter((u) => !u.active).map((u) => u.username)).toEqual(['former.staff']);
  });

  it('uses only reserved example domains and documentation addresses, besides links to Microsoft\'s own portals and documentation', () => {
    const text = JSON.stringify(seed);
    const microsoft = new Set(
      [...Object.values(microsoftLinks), ...Object.values(microsoftDocs), sharePointAdminUrl('democorp')]
        .filter((value) => value.startsWith('https://'))
        .map((value) => new URL(value).origin),
    );
    for (const host of text.match(/[a-z0-9.-]+@[a-z0-9.-]+|https?:\/\/[a-z0-9.-]+/gi) ?? []) {
      if (microsoft.has(host)) continue;
      expect(host).toMatch(/(\.|@)(example|example\.com|example\.org|example\.net)$/);
    }
    for (const ip of text.match(/\b\d{1,3}(\.\d{1,3}){3}\b/g) ?? []) {
      if (/^10\.0\.22631/.test(ip)) continue;
      expect(ip).toMatch(/^(192\.0\.2|198\.51\.100|203\.0\.113)\./);
    }
  });

  it('has two sign-ins per device, in device order', () => {
    expect(seed.seedSignIns).toHaveLength(16);
    expect(seed.seedSignIns.slice(0, 4).map((s) => s.id)).toEqual(['si-dev-001-1', 'si-dev-001-2', 'si-dev-002-1', 'si-dev-002-2']);
    const unassigned = seed.seedSignIns.filter((s) => s.deviceDisplayName === 'WS-STAFF-02');
    expect(unassigned.map((s) => [s.userDisplayName, s.userPrincipalName])).toEqual([
      ['(unassigned)', ''],
      ['(unassigned)', ''],
    ]);
  });

  it.each([
    ['admin', 'demo.admin', 'admin', 9],
    ['standard', 'standard.user', 'standard', 2],
  ] as const)('demoUser(%s) is %s with role %s and %i permissions', (role, username, shownRole, flags) => {
    const user = demoUser(seed.seedUsers, role);
    expect(user).toMatchObject({ username, role: shownRole, graphLinked: true, demo: true });
    expect(Object.values(user.permissions).filter(Boolean)).toHaveLength(flags);
  });

  it('falls back to the first user when the wanted row is missing', () => {
    expect(demoUser(seed.seedUsers.slice(1), 'admin').username).toBe('compliance.lead');
  });
});

describe('deployment results and script runs', () => {
  it.each([
    ['pol-asr-001', 4, ['compliant', 'compliant', 'compliant', 'error']],
    ['pol-defender-001', 8, [...Array(7).fill('compliant'), 'pending']],
    ['pol-audit-001', 8, [...Array(7).fill('compliant'), 'error']],
    ['pol-unknown', 0, []],
  ])('%s covers the first %i devices', (policyId, total, states) => {
    const { summary, results } = deploymentResults(seed.seedDevices, policyId);
    expect(summary.total).toBe(total);
    expect(Object.keys(summary)[0]).toBe('total');
    expect(results.map((r) => r.complianceState)).toEqual(states);
    expect(results.map((r) => r.deviceName)).toEqual(seed.seedDevices.slice(0, total).map((d) => d.name));
  });

  it('orders script runs success, fail, pending, with the failure message only on failures', () => {
    const runs = scriptRunStatus(seed.clock, seed.seedDevices, 'sc-4');
    expect(runs.map((r) => `${r.deviceId}:${r.runState}`)).toEqual([
      'dev-001:success', 'dev-002:success', 'dev-003:success', 'dev-004:success', 'dev-005:success', 'dev-006:success', 'dev-008:success', 'dev-007:pending',
    ]);
    expect(runs[0].lastStateUpdateDateTime).toBe(iso(NOW - 7 * DAY));
    const sc1 = scriptRunStatus(seed.clock, seed.seedDevices, 'sc-1');
    expect(sc1.map((r) => r.resultMessage)).toEqual(['', '', '', 'Exit code 1: Policy already enforced by GPO; remediation skipped.']);
    expect(sc1[0].lastStateUpdateDateTime).toBe(iso(NOW - 14 * DAY));
  });

  it('runs an unknown script successfully on all eight devices', () => {
    const runs = scriptRunStatus(seed.clock, seed.seedDevices, 'sc-99');
    expect(runs.map((r) => r.runState)).toEqual(Array(8).fill('success'));
    expect(runs[0].lastStateUpdateDateTime).toBe(iso(NOW - 30 * DAY));
  });
});

describe('records', () => {
  it('builds tracked apps with their extra versions counted', () => {
    const edge = seed.seedTrackedApps.find((a) => a.wingetId === 'Microsoft.Edge')!;
    expect(edge).toMatchObject({ id: 'microsoft.edge', totalDevices: 10, uniqueVersions: 2, publisher: 'Microsoft', riskLevel: 'low' });
    const git = seed.seedTrackedApps.find((a) => a.label === 'Git for Windows')!;
    expect(git).toMatchObject({ totalDevices: 3, riskLevel: 'medium', versions: [{ version: '2.42.0', deviceCount: 2, devices: [] }, { version: '2.39.0', deviceCount: 1, devices: [] }] });
    expect(seed.seedTrackedApps).toHaveLength(10);
  });

  it('keeps reviewers on reviewed queue items only and completion dates on completed POA&M items only', () => {
    expect(seed.seedQueue.filter((q) => 'reviewedByUsername' in q).map((q) => q.id)).toEqual(['q-2', 'q-4']);
    expect(seed.seedPoam.filter((p) => 'completedAt' in p).map((p) => p.id)).toEqual([7, 8]);
  });

  it('repeats each log entry day inside its data, as a date input reads it', () => {
    for (const entry of seed.seedLogEntries) expect([entry.data.date, entry.createdAt]).toEqual([entry.date.slice(0, 10), entry.date]);
    expect((seed.seedLogEntries[0].data as Record<string, string>).attendees.split(', ')).toHaveLength(3);
  });

  it('writes the matrix as Markdown with the three family sections', () => {
    const md = seed.seedMatrix;
    expect(md.startsWith('# CMMC Customer Responsibility Matrix - DEMO EXCERPT\n')).toBe(true);
    expect(md.match(/^## .*/gm)).toEqual([
      '## How to read this document',
      '## AC - Access Control',
      '## AU - Audit & Accountability',
      '## SI - System & Information Integrity',
      '## (Demo truncation)',
    ]);
    expect(md.match(/^### /gm)).toHaveLength(7);
    expect(md.match(/^---$/gm)).toHaveLength(2);
    expect(md).toContain('### AC.L2-3.1.1  Limit system access to authorized users\n\n- **Rizovor**: Local accounts');
    expect(md.trimEnd().endsWith("Contact us if you'd like to see the full document during your evaluation.")).toBe(true);
  });
});
