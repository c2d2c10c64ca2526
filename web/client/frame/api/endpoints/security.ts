import { apiRequest, type JsonObject } from '../request';
import { query, seg } from '../query';

export interface SecurityAlert {
  id?: string;
  title?: string;
  severity?: string;
  status?: string;
  createdDateTime?: string;
  [field: string]: unknown;
}

export interface SecureScore {
  currentScore?: number;
  maxScore?: number;
  [field: string]: unknown;
}

export interface ExposureScore {
  score?: number;
  [field: string]: unknown;
}

type List = JsonObject[] | JsonObject;

export const securityEndpoints = {
  getSecurityAlerts: () => apiRequest<SecurityAlert[]>('GET', '/security/alerts'),
  getSecureScore: () => apiRequest<SecureScore>('GET', '/security/score'),
  getSecurityDevices: () => apiRequest<List>('GET', '/security/devices'),
  getSignIns: () => apiRequest<List>('GET', '/security/signins'),
  getSecurityRecommendations: () => apiRequest<List>('GET', '/security/recommendations'),
  getExposureScore: () => apiRequest<ExposureScore>('GET', '/security/exposure'),
  getTopExposedDevices: () => apiRequest<List>('GET', '/security/exposed-devices'),
  getMdeVulnerabilities: () => apiRequest<List>('GET', '/security/vulnerabilities'),
  deploySecurityPolicy: (request: JsonObject) => apiRequest('POST', '/security/deploy-policy', request),
  getAdvancedRemediations: () => apiRequest<List>('GET', '/security/advanced-remediations'),
  getAlertActions: (alert: JsonObject) => apiRequest('POST', '/security/alert-actions', { alert }),
  runDefenderScan: (alert: JsonObject, scanType: string) =>
    apiRequest('POST', '/security/run-defender-scan', { alert, scanType }),
  getSecurityDeploymentHistory: () => apiRequest<List>('GET', '/security/deployment-history'),
  updateAlertStatus: (alertId: string, status: string) =>
    apiRequest('PATCH', `/security/alerts/${seg(alertId)}/status`, { status }),
  getDeploymentResults: (policyId: string) =>
    apiRequest('GET', `/security/deployment-history/results${query({ policyId })}`),
  getDeploymentDeviceDetail: (policyId: string, deviceId: string, kind?: string) =>
    apiRequest('GET', `/security/deployment-history/device-detail${query({ policyId, deviceId, kind: kind || undefined })}`),
  runTenantDefenderScan: (options?: JsonObject) => apiRequest('POST', '/security/run-tenant-defender-scan', options ?? {}),
  runTenantSignatureUpdate: (options?: JsonObject) =>
    apiRequest('POST', '/security/run-tenant-signature-update', options ?? {}),
  refreshTvmEvidence: () => apiRequest('POST', '/security/refresh-tvm-evidence', {}),
  runAdvancedRemediation: (id: string, parameters: JsonObject) =>
    apiRequest('POST', `/security/advanced-remediate/${seg(id)}`, parameters),
  preflightSecurityPolicy: (request: JsonObject) => apiRequest('POST', '/security/preflight-deploy', request),
  inspectPolicy: (reference: JsonObject) => apiRequest('POST', '/security/inspect-policy', reference),
  updatePolicy: (change: JsonObject) => apiRequest('POST', '/security/update-policy', change),
  getPolicyHealth: () => apiRequest('GET', '/security/diagnostics/policy-health'),
  getErrorCodeReference: () => apiRequest<List>('GET', '/security/diagnostics/error-codes'),
  lookupErrorCode: (code: string) => apiRequest('GET', `/security/diagnostics/error-code/${seg(code)}`),
  getDeprecatedPolicies: () => apiRequest<List>('GET', '/security/diagnostics/deprecated-policies'),
  autoRebuildPolicy: (policyId: string) => apiRequest('POST', '/security/diagnostics/auto-rebuild', { policyId }),
  deleteLegacyPolicy: (policyId: string) =>
    apiRequest('POST', '/security/diagnostics/delete-legacy-policy', { policyId, confirm: true }),
  runCveGuideAction: (action: JsonObject) => apiRequest('POST', '/security/cve-guide/run-action', action),
  listCveOverrides: () => apiRequest<List>('GET', '/security/cve-overrides'),
  setCveOverride: (cveId: string, override: JsonObject) =>
    apiRequest('POST', `/security/cve-overrides/${seg(cveId)}`, override),
  removeCveOverride: (cveId: string) => apiRequest('DELETE', `/security/cve-overrides/${seg(cveId)}`),
  getCveAutoApplyStatus: () => apiRequest('GET', '/security/cve-auto-apply/status'),
  saveCveAutoApplyConfig: (config: JsonObject) => apiRequest('PUT', '/security/cve-auto-apply/config', config),
  runCveAutoApply: (options: JsonObject) => apiRequest('POST', '/security/cve-auto-apply/run', options),
  getBaselineItems: () => apiRequest<List>('GET', '/security/baseline/items'),
  applyBaselineItem: (id: string) => apiRequest('POST', '/security/baseline/apply', { id }),
  applyAllBaseline: () => apiRequest('POST', '/security/baseline/apply-all'),
  getZeroDayStatus: () => apiRequest('GET', '/security/zero-day-notifications/status'),
  saveZeroDayConfig: (config: JsonObject) => apiRequest('PUT', '/security/zero-day-notifications/config', config),
  runZeroDaySweep: (options: JsonObject) => apiRequest('POST', '/security/zero-day-notifications/run', options),
  sendZeroDayTestEmail: (to: string) => apiRequest('POST', '/security/zero-day-notifications/test-send', { to }),
};
