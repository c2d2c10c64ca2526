import type { SeedClock } from './clock';
import type { SeedDevice } from './devices';
import { intunePolicyListUrl } from '../../client/frame/links/microsoftLinks';

export function buildDeploymentHistory(clock: SeedClock) {
  const deployment = (
    policyId: string,
    policyName: string,
    days: number,
    controlId: string,
    actor: string,
    subCategory: string,
    recommendationName: string,
  ) => ({
    policyId,
    policyName,
    status: 'created',
    timestamp: clock.daysAgo(days),
    controlId,
    source: 'cmmc-baseline',
    actor,
    subCategory,
    recommendationName,
    kind: 'policy',
    portalUrl: intunePolicyListUrl('configuration'),
  });
  return [
    deployment('pol-asr-001', 'CMMC-Baseline-ASR', 14, 'SI.L2-3.14.1', 'demo.admin', 'ASR', 'Enable ASR rules'),
    deployment('pol-bitlocker-001', 'CMMC-Baseline-BitLocker', 32, 'SC.L2-3.13.8', 'it.lead', 'Encryption', 'Enforce BitLocker on workstations'),
    deployment('pol-audit-001', 'CMMC-Baseline-AuditPolicy', 48, 'AU.L2-3.3.1', 'it.lead', 'Audit', 'Enable Windows audit policy'),
    deployment('pol-defender-001', 'CMMC-Baseline-Defender', 7, 'SI.L2-3.14.2', 'security.eng', 'EDR', 'Configure Defender for Endpoint EDR'),
  ];
}

export interface DeploymentCounts {
  success: number;
  failure: number;
  pending: number;
  conflict: number;
  notApplicable: number;
}

const COUNTS: Record<string, DeploymentCounts> = {
  'pol-asr-001': { success: 3, failure: 1, pending: 0, conflict: 0, notApplicable: 0 },
  'pol-bitlocker-001': { success: 8, failure: 0, pending: 0, conflict: 0, notApplicable: 0 },
  'pol-audit-001': { success: 7, failure: 1, pending: 0, conflict: 0, notApplicable: 0 },
  'pol-defender-001': { success: 7, failure: 0, pending: 1, conflict: 0, notApplicable: 0 },
};

const NO_RESULTS: DeploymentCounts = { success: 0, failure: 0, pending: 0, conflict: 0, notApplicable: 0 };

export function deploymentCounts(policyId: string): DeploymentCounts {
  return Object.hasOwn(COUNTS, policyId) ? COUNTS[policyId] : NO_RESULTS;
}

/** Per-device outcome of one baseline deployment, over the first devices of the seed. */
export function deploymentResults(devices: SeedDevice[], policyId: string) {
  const counts = deploymentCounts(policyId);
  const total = counts.success + counts.failure + counts.pending + counts.conflict + counts.notApplicable;
  const stateAt = (i: number) => (i < counts.success ? 'compliant' : i < counts.success + counts.failure ? 'error' : 'pending');
  return {
    summary: { total, ...counts },
    results: devices.slice(0, total).map((dev, i) => ({
      deviceId: dev.id,
      deviceName: dev.name,
      userPrincipalName: dev.userPrincipalName,
      complianceState: stateAt(i),
    })),
  };
}

/** The custom OMA-URI policy the Diagnostics tab offers to rebuild and delete. */
export const LEGACY_POLICY = { id: 'pol-legacy-lso-001', name: 'Legacy antivirus and password hardening (OMA-URI)', controlId: 'IA.L2-3.5.7' };

/** Intune policies already in the tenant, as the deploy preflight lists them. */
export function buildTenantPolicies(clock: SeedClock) {
  return [
    { id: 'pol-asr-001', name: 'CMMC-Baseline-ASR', policyType: 'configurationPolicies', category: 'Settings Catalog', portal: 'Endpoint security > Attack surface reduction', lastModified: clock.daysAgo(14) },
    { id: 'pol-defender-001', name: 'CMMC-Baseline-Defender', policyType: 'configurationPolicies', category: 'Settings Catalog', portal: 'Endpoint security > Antivirus', lastModified: clock.daysAgo(7) },
    { id: 'pol-legacy-av', name: 'Legacy Defender Antivirus restrictions', policyType: 'deviceConfigurations', category: 'Device restrictions', portal: 'Devices > Configuration', lastModified: clock.daysAgo(210) },
    { id: 'pol-bitlocker-001', name: 'CMMC-Baseline-BitLocker', policyType: 'deviceConfigurations', category: 'Endpoint protection', portal: 'Devices > Configuration', lastModified: clock.daysAgo(32) },
    { id: LEGACY_POLICY.id, name: LEGACY_POLICY.name, policyType: 'deviceConfigurations', category: 'Custom', portal: 'Devices > Configuration', lastModified: clock.daysAgo(90) },
  ];
}
