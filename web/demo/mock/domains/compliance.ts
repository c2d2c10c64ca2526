import type { Control, ControlMdeData, ScriptDeployOptions, StatusChange } from '../../../client/frame/api';
import type { SeedControl } from '../../seed/controls';
import { openSslAuditCsv } from '../../seed/diagnostics';
import { bodyOf, DemoFailure, route, type DemoRoute } from '../router';
import { once } from '../../seed/lazySections';
import type { DomainContext } from './context';
import { stableFileSize } from './fileSize';

const HIGH_IMPACT = 9;
const KNOWN_STATUSES = ['not-started', 'in-progress', 'complete', 'n/a'];
// The two requirements whose scoring has a partial case.
const PARTIAL_CREDIT = ['IA.L2-3.5.3', 'SC.L2-3.13.11'];

const VERDICTS: Record<string, { status: string; message: string }> = {
  complete: { status: 'pass', message: 'Demo capture: the seeded tenant shows this control in place.' },
  'in-progress': { status: 'partial', message: 'Demo capture: the seeded tenant shows this control partly in place.' },
};
const NOT_IN_PLACE = { status: 'fail', message: 'Demo capture: the seeded tenant does not show this control yet.' };

export type ControlVerdict = { status: string; message: string };

/** What the demo keeps on a control beyond the seeded state. */
export type KeptControlState = SeedControl['state'] & {
  overrideImplementation?: string | null;
  completedBy?: string;
  partialCredit?: boolean;
  lastVerdict?: ControlVerdict;
  graphDeployments?: object[];
};
const keptState = (control: SeedControl) => control.state as KeptControlState;

// A check of the seeded tenant comes out as the control's status stands, and the control keeps it as its last verdict.
function verify(control: SeedControl): ControlVerdict {
  const verdict = { ...(VERDICTS[control.state.status] ?? NOT_IN_PLACE) };
  keptState(control).lastVerdict = verdict;
  return verdict;
}

const evidenceName = (controlId: string, what: string, at: string) => `${controlId.toLowerCase().replace(/[^a-z0-9]+/g, '-')}-${what}-${at.slice(0, 10)}.json`;

const TVM_CONTROL = 'RA.L2-3.11.2';

/** A TVM snapshot is the period's evidence for the vulnerability-scan control, so that control's recurring clock starts again. */
export function recordTvmSnapshot(controls: SeedControl[], at: string): void {
  const control = controls.find((c) => c.id === TVM_CONTROL);
  if (!control) return;
  const filename = evidenceName(control.id, 'tvm-snapshot', at);
  if (!control.evidence.some((e) => e.filename === filename)) control.evidence.push({ filename, uploadedAt: at });
  control.state.updatedAt = at;
  // The clock runs from the completion when there is one.
  if (control.state.completedAt) control.state.completedAt = at;
}

/** A control with the fields the control card reads added: the requirement text and evidence sizes. */
export function controlAnswer(control: SeedControl): Control {
  return { ...control, nistDescription: control.description, evidence: control.evidence.map((e) => ({ ...e, size: stableFileSize(e.filename) })) };
}

const SCRIPT_PREVIEW = (controlId: string) =>
  [`# ${controlId} remediation (demo preview)`, '# A live server generates this script from the tenant configuration.', "Write-Output 'Demo mode: no changes are made.'"].join('\n');

// The controls and the control card's actions; a status, notes and captured evidence are kept.
export function complianceRoutes({ seed, state, stamp }: DomainContext): DemoRoute[] {
  const find = (id: string) => state.controls.find((c) => c.id === id);
  // Built for the first card that asks, not when the routes are laid out at the start.
  const mde = once((): ControlMdeData & { exposureScore: number } => {
    const recommendations = seed.seedRecommendations.slice(0, 2);
    const vulnerabilities = seed.seedVulnerabilities;
    const severity = (s: string) => vulnerabilities.filter((v) => v.severity.toLowerCase() === s).length;
    return {
      applicable: true,
      exposureScore: 12,
      vulnerabilities: {
        total: vulnerabilities.length,
        critical: severity('critical'),
        high: severity('high'),
        exploitable: 0,
        top5: vulnerabilities.slice(0, 5).map((v) => ({ id: v.cveId, severity: v.severity, exposedMachines: v.exposedMachinesCount })),
      },
      recommendations: {
        total: recommendations.length,
        critical: recommendations.filter((r) => r.impact >= HIGH_IMPACT).length,
        // The seed's recommendation records stay whole, with the names the card reads beside their own.
        top5: recommendations.map((r) => ({ ...r, name: r.recommendationName, exposureImpact: r.impact, exposedDevices: r.exposedMachinesCount })),
      },
    };
  });

  return [
    route('getControls', 'GET', '/api/compliance/controls', () => ({ controls: state.controls.map(controlAnswer), families: seed.familyNames })),
    // An unknown control answers a stub, never an error.
    route('getControl', 'GET', '/api/compliance/controls/:controlId', ({ params }) => {
      const control = find(params.controlId);
      if (control) return controlAnswer(control);
      const family = params.controlId.split('.')[0];
      return { id: params.controlId, family, familyName: family, title: params.controlId, state: { status: 'not-started' }, evidence: [] };
    }),
    route('getControlMdeData', 'GET', '/api/compliance/controls/:controlId/mde', () => mde()),
    route('updateControlStatus', 'POST', '/api/compliance/controls/:controlId/status', (ctx) => {
      const control = find(ctx.params.controlId);
      if (!control) return new DemoFailure(404, `No control ${ctx.params.controlId}`);
      const change = bodyOf<StatusChange>(ctx);
      if (change.status !== undefined && !KNOWN_STATUSES.includes(change.status)) return new DemoFailure(400, `Unknown status ${change.status}`);
      if (change.partialCredit === true && !PARTIAL_CREDIT.includes(control.id)) return new DemoFailure(400, `${control.id} has no partial credit`);
      const state = keptState(control);
      const now = stamp();
      if (change.status !== undefined && change.status !== state.status) {
        state.status = change.status as SeedControl['state']['status'];
        state.completedAt = change.status === 'complete' ? now : null;
        if (change.status === 'complete') state.completedBy = 'demo.admin';
      }
      if (change.notes !== undefined) state.notes = change.notes;
      if (change.overrideImplementation !== undefined) state.overrideImplementation = change.overrideImplementation;
      if (change.partialCredit !== undefined) state.partialCredit = change.partialCredit === true;
      state.updatedAt = now;
      return { ok: true, demo: true };
    }),
    // A capture adds its file to the control's evidence and verifies the control.
    route('remediateControl', 'POST', '/api/compliance/controls/:controlId/remediate', ({ params }) => {
      const control = find(params.controlId);
      const now = stamp();
      const filename = evidenceName(params.controlId, 'capture', now);
      if (control && !control.evidence.some((e) => e.filename === filename)) control.evidence.push({ filename, uploadedAt: now });
      return { ok: true, demo: true, files: [{ filename }], verdict: control ? verify(control) : NOT_IN_PLACE };
    }),
    route('previewControlScript', 'GET', '/api/compliance/controls/:controlId/script', ({ params }) => ({ script: SCRIPT_PREVIEW(params.controlId) })),
    route('deployControlScript', 'POST', '/api/compliance/controls/:controlId/deploy', (ctx) => ({
      ok: true,
      demo: true,
      assigned: Boolean(bodyOf<ScriptDeployOptions>(ctx).groupId),
    })),
    route('graphDeployControl', 'POST', '/api/compliance/controls/:controlId/graph-deploy', ({ params }) => {
      const name = `CMMC-${params.controlId}`;
      const control = find(params.controlId);
      if (control) {
        const kept = keptState(control);
        kept.graphDeployments = [...(kept.graphDeployments ?? []), { name, id: `demo-${params.controlId}`, createdAt: stamp() }];
      }
      return { ok: true, demo: true, created: true, name, id: `demo-${params.controlId}`, note: 'Demo: the policy is recorded, no tenant is touched.' };
    }),
    route('fixLegacyAccessReview', 'POST', '/api/compliance/fix-legacy-access-review', () => ({
      ok: true,
      demo: true,
      created: true,
      name: 'CMMC Quarterly Access Recertification',
      id: 'demo-access-review',
    })),
    // A verification run over the scriptable controls as they stand: complete ones pass, those in progress are partial.
    route('autoVerifyControls', 'POST', '/api/compliance/auto-verify', () => {
      const verdicts = state.controls.filter((c) => c.scriptable).map(verify);
      const count = (status: string) => verdicts.filter((v) => v.status === status).length;
      return {
        ok: true,
        demo: true,
        total: verdicts.length,
        counts: { pass: count('pass'), partial: count('partial'), fail: count('fail'), unknown: 0, error: 0 },
        autoCompleted: 0,
        autoDowngraded: 0,
        downgradedControls: [],
        timestamp: stamp(),
      };
    }),
    route('listDeviceAudits', 'GET', '/api/compliance/device-audits/:controlId', () => ({ items: DEVICE_AUDITS(seed.seedDevices, stamp()) })),
    route(
      'fetchDeviceAuditCsv',
      'GET',
      '/api/compliance/device-audits/:controlId/:file',
      ({ params }) => deviceAuditCsv(params.file.replace(/\.csv$/, '')),
      'text/csv; charset=utf-8',
    ),
  ];
}

const DEVICE_AUDITS = (devices: readonly { name: string }[], at: string) =>
  devices.slice(0, 3).map((d) => ({ hostname: d.name, filename: `${d.name}.csv`, mtime: at, size: 2048 }));

/** The OpenSSL inventory a device uploads, as the demo's devices would report it. */
export function deviceAuditCsv(hostname: string): string {
  return openSslAuditCsv(hostname);
}
