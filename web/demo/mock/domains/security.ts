import type {
  AdvancedRemediationRequest,
  AlertActions,
  DeploymentResults,
  DispatchResult,
  ExposedDevice,
  PolicyDeployRequest,
  PreflightPolicy,
  PreflightResult,
  SecurityAlert,
  SecurityDevice,
  SecurityRecommendation,
  SignIn,
  TenantDispatchOptions,
} from '../../../client/frame/api';
import { buildTenantPolicies, deploymentResults } from '../../seed/deployments';
import { bodyOf, DemoFailure, route, type DemoRoute } from '../router';
import { recordTvmSnapshot } from './compliance';
import { once } from '../../seed/lazySections';
import { ok, type DomainContext } from './context';
import { vulnerabilityRoutes } from './vulnerabilities';

const DEFAULT_POLICY = 'pol-asr-001';

const ADVANCED_REMEDIATIONS = [
  { key: 'openssl-audit', name: 'OpenSSL Vulnerability Audit', description: 'Read-only inventory of OpenSSL DLLs on each device, uploaded as CSV.', controls: ['RA.L2-3.11.2', 'SI.L2-3.14.1'] },
  { key: 'unquoted-service-paths', name: 'Fix unquoted service paths', description: 'Quotes service image paths that contain spaces.', controls: ['CM.L2-3.4.2'] },
  { key: 'adobe-js-disable', name: 'Disable JavaScript in Adobe Reader', description: 'Sets the Reader policy that turns off document JavaScript.', controls: ['CM.L2-3.4.6', 'SI.L2-3.14.1'] },
];

// Canonical policy names and overlap keywords per template, as the server's preflight checks them.
const PREFLIGHT_KEYWORDS: Record<string, string[]> = {
  createAsrPolicy: ['asr', 'attack surface'],
  createDefenderAvConfig: ['defender', 'antivirus'],
  createBitLockerConfig: ['bitlocker'],
};
const CANONICAL_NAMES: Record<string, string[]> = { createAsrPolicy: ['CMMC-Baseline-ASR'] };

// Alert actions by alert category; the universal scan goes with every mapped category.
const CATEGORY_ACTIONS: Record<string, AlertActions['categoryActions']> = {
  Ransomware: [
    { kind: 'deploy', label: 'Attack Surface Reduction rules (block mode)', detail: 'Creates the ASR policy that blocks ransomware behaviours.', deployKey: 'createAsrPolicy' },
    { kind: 'deploy', label: 'Controlled folder access', detail: 'Enables Defender controlled folder access through the AV configuration.', deployKey: 'createDefenderAvConfig' },
    { kind: 'scan', label: 'Full Defender scan', detail: 'Full scan of every device on this alert.', scanType: 'full' },
  ],
};
const UNIVERSAL_ACTIONS: AlertActions['universalActions'] = [{ kind: 'scan', label: 'Quick Defender scan', detail: 'Scans the devices on this alert.', scanType: 'quick' }];

// The server refuses security changes to a user without the deploy right; the demo's standard user has none.
/** A Defender scan or signature update that every device in the chosen scope accepts. */
export function dispatchAnswer(body: TenantDispatchOptions, groups: readonly { id: string; memberCount: number }[], deviceCount: number, scan: boolean): DispatchResult {
  const group = typeof body.groupId === 'string' ? groups.find((g) => g.id === body.groupId) : undefined;
  const count = group ? group.memberCount : deviceCount;
  return {
    ok: true,
    demo: true,
    ...(scan ? { scanType: body.scanType === 'full' ? 'full' : 'quick' } : {}),
    succeeded: count,
    total: count,
    scope: group ? 'group' : 'tenant',
    results: [],
  };
}

// The security center's reads and actions; an alert's status and a deployed policy are kept.
export function securityRoutes(context: DomainContext): DemoRoute[] {
  const { seed, state, stamp, randomScriptId } = context;
  // Read on the first request that needs them, not when the routes are laid out at the start.
  const vulnerabilities = () => seed.seedVulnerabilities;
  const tenantPolicies = once(() => buildTenantPolicies(seed.clock));
  // The tenant's policies: the seeded ones and any created on this page.
  const policies = (): PreflightPolicy[] => [
    ...tenantPolicies(),
    ...state.deployments
      .filter((d) => d.kind === 'policy' && d.policyId && !tenantPolicies().some((p) => p.id === d.policyId))
      .map((d) => ({ id: d.policyId ?? '', name: d.policyName ?? '', policyType: 'configurationPolicies', category: 'Settings Catalog', portal: 'Devices > Configuration', lastModified: d.timestamp })),
  ];
  const count = (severity: string) => vulnerabilities().filter((v) => v.severity.toLowerCase() === severity).length;
  const devices = () => seed.seedDevices;
  return [
    // The seed keeps Defender's alert words; the page reads Graph's beside them.
    route('getSecurityAlerts', 'GET', '/api/security/alerts', () =>
      seed.seedAlerts.map(
        (a): SecurityAlert => ({ ...a, status: state.alertStatus.get(a.id) ?? a.status, createdDateTime: a.alertCreationTime, serviceSource: a.detectionSource }),
      ),
    ),
    route('updateAlertStatus', 'PATCH', '/api/security/alerts/:alertId/status', (ctx) => {
      const status = bodyOf<{ status: string }>(ctx).status;
      if (status) state.alertStatus.set(ctx.params.alertId, status);
      return ok();
    }),
    route('getSecureScore', 'GET', '/api/security/score', () => seed.seedSecureScore),
    route('getExposureScore', 'GET', '/api/security/exposure', () => seed.seedExposure),
    route('getSecurityDevices', 'GET', '/api/security/devices', () =>
      devices().map((d) => ({ ...d, operatingSystem: d.os, lastSyncDateTime: d.lastSeen, isEncrypted: d.complianceState === 'compliant' }) satisfies SecurityDevice),
    ),
    route('getTopExposedDevices', 'GET', '/api/security/exposed-devices', () =>
      [...devices()]
        .sort((a, b) => b.exposureScore - a.exposureScore)
        .slice(0, 5)
        .map((d) => ({ ...d, computerDnsName: d.name, osPlatform: 'Windows11', riskScore: d.riskLevel }) satisfies ExposedDevice),
    ),
    route('getSignIns', 'GET', '/api/security/signins', () =>
      seed.seedSignIns.map((s) => ({ ...s, appDisplayName: 'Microsoft 365', location: { ...s.location, countryOrRegion: s.location.country } }) satisfies SignIn),
    ),
    route('getSecurityRecommendations', 'GET', '/api/security/recommendations', () =>
      seed.seedRecommendations.map((r) => ({ ...r, exposureImpact: r.impact }) satisfies SecurityRecommendation),
    ),
    route('getSecurityDeploymentHistory', 'GET', '/api/security/deployment-history', () => state.deployments),
    route('getDeploymentResults', 'GET', '/api/security/deployment-history/results', ({ query }) => {
      const results = deploymentResults(devices(), query.get('policyId') || DEFAULT_POLICY);
      const status = (state: string) => (state === 'compliant' ? 'succeeded' : state);
      const answer: DeploymentResults = { ...results, devices: results.results.map((r) => ({ ...r, status: status(r.complianceState) })) };
      return answer;
    }),
    // Failing devices explain themselves per setting; anything else has no setting-level state.
    route('getDeploymentDeviceDetail', 'GET', '/api/security/deployment-history/device-detail', ({ query }) => {
      const policyId = query.get('policyId') || DEFAULT_POLICY;
      const failing = deploymentResults(devices(), policyId).results.find((r) => r.deviceId === query.get('deviceId') && r.complianceState === 'error');
      if (!failing) return { settings: [], note: 'The demo tenant reports no setting-level state for this device.', topLevel: { displayName: policyId, state: 'compliant', platformType: 'windows10AndLater', version: 1 } };
      return {
        settings: [
          { settingName: 'Block credential stealing from LSASS', state: 'error', errorCode: '0x87D1FDE8', errorDescription: 'Remediation failed: a Group Policy object sets the same rule.', instanceDisplayName: 'ASR rules', sources: ['CMMC-Baseline-ASR', 'Default Domain Policy (GPO)'] },
          { settingName: 'Block executable content from email', state: 'compliant' },
        ],
      };
    }),
    route('deploySecurityPolicy', 'POST', '/api/security/deploy-policy', (ctx) => {
      const request = bodyOf<PolicyDeployRequest>(ctx);
      const name = `CMMC-${request.deployKey ?? 'Policy'}`;
      const policyId = `pol-demo-${randomScriptId().slice(5)}`;
      state.deployments.unshift({ policyId, deployKey: request.deployKey, policyName: name, status: 'created', timestamp: stamp(), source: 'security-center', actor: 'demo.admin', kind: 'policy' });
      return { ok: true, demo: true, created: true, name, id: policyId, kind: 'policy', assigned: Boolean(request.groupId) };
    }),
    route('preflightSecurityPolicy', 'POST', '/api/security/preflight-deploy', (ctx): PreflightResult => {
      const key = bodyOf<PolicyDeployRequest>(ctx).deployKey ?? '';
      const expectedNames = [`CMMC-${key}`, ...(CANONICAL_NAMES[key] ?? [])];
      const keywordsChecked = PREFLIGHT_KEYWORDS[key] ?? [];
      const all = policies();
      const exactMatches = all.filter((p) => expectedNames.includes(p.name));
      const existing = all.filter((p) => !exactMatches.includes(p) && keywordsChecked.some((k) => p.name.toLowerCase().includes(k)));
      return { ok: true, exactMatches, existing, expectedNames, keywordsChecked };
    }),
    route('getAlertActions', 'POST', '/api/security/alert-actions', (ctx): AlertActions => {
      const category = bodyOf<{ alert?: SecurityAlert }>(ctx).alert?.category ?? '';
      const mapped = Object.hasOwn(CATEGORY_ACTIONS, category);
      return mapped ? { matchedCategory: category, categoryActions: CATEGORY_ACTIONS[category], universalActions: UNIVERSAL_ACTIONS } : { categoryActions: [], universalActions: [] };
    }),
    // Every device named on the alert gets the scan, but an unassigned device is offline.
    route('runDefenderScan', 'POST', '/api/security/run-defender-scan', (ctx) => {
      const { scanType, alert } = bodyOf<{ scanType: 'quick' | 'full'; alert?: SecurityAlert }>(ctx);
      const hosts = (alert?.evidence ?? []).map((e) => (e as { deviceDnsName?: string }).deviceDnsName).filter((h): h is string => Boolean(h));
      const results = hosts.map((device) => {
        const seen = devices().find((d) => d.name === device);
        return seen && seen.userPrincipalName ? { device, ok: true } : { device, ok: false, error: 'Device is offline' };
      });
      return { ok: true, demo: true, scanType: scanType === 'full' ? 'full' : 'quick', succeeded: results.filter((r) => r.ok).length, total: results.length, results };
    }),
    route('runTenantDefenderScan', 'POST', '/api/security/run-tenant-defender-scan', (ctx) =>
      dispatchAnswer(bodyOf<TenantDispatchOptions>(ctx), seed.seedGroups, devices().length, true),
    ),
    route('runTenantSignatureUpdate', 'POST', '/api/security/run-tenant-signature-update', (ctx) =>
      dispatchAnswer(bodyOf<TenantDispatchOptions>(ctx), seed.seedGroups, devices().length, false),
    ),
    route('refreshTvmEvidence', 'POST', '/api/security/refresh-tvm-evidence', () => {
      recordTvmSnapshot(state.controls, stamp());
      return { ok: true, demo: true, snapshot: { vulnerabilities: { total: vulnerabilities().length, critical: count('critical'), high: count('high') } } };
    }),
    route('getAdvancedRemediations', 'GET', '/api/security/advanced-remediations', () => ADVANCED_REMEDIATIONS),
    route('runAdvancedRemediation', 'POST', '/api/security/advanced-remediate/:id', (ctx) => {
      const remediation = ADVANCED_REMEDIATIONS.find((r) => r.key === ctx.params.id);
      const displayName = `CMMC-${remediation?.name ?? ctx.params.id}`;
      if (!remediation) return new DemoFailure(404, `No advanced remediation ${ctx.params.id}`);
      const assigned = Boolean(bodyOf<AdvancedRemediationRequest>(ctx).groupId);
      state.deployments.unshift({ deployKey: remediation.key, policyName: displayName, status: 'uploaded', timestamp: stamp(), source: 'advanced-remediation', actor: 'demo.admin', kind: 'script', controlId: remediation.controls[0] });
      return { ok: true, demo: true, uploaded: true, kind: 'script', displayName, assigned };
    }),
    ...vulnerabilityRoutes(context),
  ];
}
