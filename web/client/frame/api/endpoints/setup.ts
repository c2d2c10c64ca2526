import { apiRequest, type JsonObject } from '../request';
import { fetchText } from '../text';
import { getPublicConfig } from '../publicConfig';

export const setupEndpoints = {
  getSetup: () => apiRequest('GET', '/setup'),
  saveSetup: (setup: JsonObject) => apiRequest('PUT', '/setup', setup),
  previewSetup: () => apiRequest('GET', '/setup/preview'),
  applySetup: () => apiRequest('POST', '/setup/apply'),
  checkPermissions: () => apiRequest('GET', '/setup/check-permissions'),
  getIdentityGovernanceScript: () => fetchText('/setup/identity-governance-script'),
  getAppRegistrationScript: () => fetchText('/setup/app-registration-script'),
  assignIdentityGovernanceRole: () => apiRequest('POST', '/setup/identity-governance-assign'),
  rawGraphQuery: (graphQuery: JsonObject) => apiRequest('POST', '/setup/graph-query', graphQuery),
  getTasks: () => apiRequest<JsonObject[] | JsonObject>('GET', '/setup/tasks'),
  registerTasks: () => apiRequest('POST', '/setup/register-tasks'),
  wizardStatus: () => apiRequest('GET', '/wizard/status'),
  wizardStart: (request: JsonObject) => apiRequest('POST', '/wizard/start', request),
  wizardSessionStatus: (sessionId: string) => apiRequest('GET', `/wizard/status/${sessionId}`),
  wizardProvision: (request: JsonObject) => apiRequest('POST', '/wizard/provision', request),
  wizardFixRedirectUri: () => apiRequest('POST', '/wizard/fix-redirect-uri'),
  wizardRepairAppRegistration: () => apiRequest('POST', '/wizard/repair-app-registration'),
  wizardRepairViaAdminStart: () => apiRequest('POST', '/wizard/repair-via-admin/start'),
  wizardRepairViaAdminApply: (sessionId: string) => apiRequest('POST', '/wizard/repair-via-admin/apply', { sessionId }),
  getPublicConfig,
  getHealth: () => apiRequest('GET', '/health'),
};
