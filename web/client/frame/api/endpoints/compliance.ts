import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';
import { seg } from '../query';
import { fetchText } from '../text';

export type ControlStatus = 'not-started' | 'in-progress' | 'complete' | 'n/a';

export interface ControlVerdict {
  status: string;
  message?: string;
}

export interface ControlState {
  status: ControlStatus | string;
  notes?: string;
  overrideImplementation?: string | null;
  updatedAt?: string;
  completedAt?: string | null;
  completedBy?: string;
  lastVerdict?: ControlVerdict;
  graphDeployments?: JsonObject[];
}

export interface Control {
  id: string;
  family: string;
  familyName: string;
  title: string;
  implementation?: string;
  nistDescription?: string;
  priority?: string;
  scriptable?: boolean;
  remediationScript?: string | null;
  graphDeploy?: boolean;
  deployWarning?: { level: string; message: string };
  evidenceQuality?: string;
  manualSteps?: string[];
  legacyEvidence?: string[];
  recurring?: boolean;
  recurringIntervalDays?: number;
  state: ControlState;
}

export interface ControlsAnswer {
  families: Record<string, string>;
  controls: Control[];
}

export interface AutoVerifyResult {
  total: number;
  counts: { pass: number; partial: number; fail: number; unknown: number; error: number };
  autoCompleted: number;
  autoDowngraded: number;
  downgradedControls: { id: string; message: string }[];
  timestamp: string;
}

export interface MdeVulnerability {
  id: string;
  severity?: string;
  exposedMachines?: number;
}

export interface MdeRecommendation {
  id: string;
  name?: string;
  exposureImpact?: number;
  exposedDevices?: number;
}

// Defender signals for one control; used only when `applicable` is true.
export interface ControlMdeData {
  applicable?: boolean;
  vulnerabilities?: { total?: number; critical?: number; high?: number; exploitable?: number; top5?: MdeVulnerability[] };
  recommendations?: { total?: number; critical?: number; top5?: MdeRecommendation[] };
}

export interface EvidenceCapture {
  files?: { filename: string }[];
  verdict?: ControlVerdict;
}

export interface ScriptDeployResult {
  assigned?: boolean;
  assignError?: string;
}

// Answer of a tenant-policy creation or the legacy review repair.
export interface GraphDeployResult {
  error?: string;
  existed?: boolean;
  created?: boolean;
  name?: string;
  id?: string;
  note?: string;
  warning?: string;
  portalUrl?: string;
  location?: string;
}

export interface StatusChange {
  status: ControlStatus | string;
  notes?: string;
  overrideImplementation?: string | null;
}

export const complianceEndpoints = {
  getControls: () => apiRequest<ControlsAnswer>('GET', '/compliance/controls'),
  getControl: (controlId: string) =>
    apiRequest<Control & { evidence?: { filename: string; size?: number }[] } & JsonObject>(
      'GET',
      `/compliance/controls/${seg(controlId)}`,
    ),
  getControlMdeData: (controlId: string) => apiRequest<ControlMdeData>('GET', `/compliance/controls/${seg(controlId)}/mde`),
  updateControlStatus: (controlId: string, change: StatusChange) =>
    apiRequest('POST', `/compliance/controls/${seg(controlId)}/status`, change),
  remediateControl: (controlId: string) =>
    apiRequest<EvidenceCapture>('POST', `/compliance/controls/${seg(controlId)}/remediate`),
  previewControlScript: (controlId: string) =>
    apiRequest<{ script?: string }>('GET', `/compliance/controls/${seg(controlId)}/script`),
  deployControlScript: (controlId: string, options: JsonObject) =>
    apiRequest<ScriptDeployResult>('POST', `/compliance/controls/${seg(controlId)}/deploy`, options),
  graphDeployControl: (controlId: string) =>
    apiRequest<GraphDeployResult>('POST', `/compliance/controls/${seg(controlId)}/graph-deploy`),
  fixLegacyAccessReview: () => apiRequest<GraphDeployResult>('POST', '/compliance/fix-legacy-access-review'),
  autoVerifyControls: () => apiRequest<AutoVerifyResult>('POST', '/compliance/auto-verify'),
  evidenceUrl: (controlId: string, filename: string) =>
    apiAddress(`/compliance/evidence/${seg(controlId)}/${seg(filename)}?${tokenParam()}`),
  sspUrl: () => apiAddress(`/compliance/ssp?${tokenParam()}`),
  listDeviceAudits: (controlId: string) =>
    apiRequest<JsonObject[] | JsonObject>('GET', `/compliance/device-audits/${seg(controlId)}`),
  deviceAuditCsvUrl: (controlId: string, file: string) =>
    apiAddress(`/compliance/device-audits/${seg(controlId)}/${seg(file)}?${tokenParam()}`),
  fetchDeviceAuditCsv: (controlId: string, file: string) =>
    fetchText(`/compliance/device-audits/${seg(controlId)}/${seg(file)}`, 'Failed to fetch CSV: '),
};
