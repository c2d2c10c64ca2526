import { apiRequest, type JsonObject } from '../request';
import { query } from '../query';

export const softwareEndpoints = {
  getDetectedApps: () => apiRequest<JsonObject[] | JsonObject>('GET', '/software/detected'),
  getDevicesForApp: (appId: string) => apiRequest<JsonObject[] | JsonObject>('GET', `/software/detected/${appId}/devices`),
  getDeviceCount: () => apiRequest<{ count?: number; [field: string]: unknown }>('GET', '/software/device-count'),
  getGroups: () => apiRequest<JsonObject[] | JsonObject>('GET', '/software/groups'),
  generateScript: (request: JsonObject) => apiRequest('POST', '/software/generate-script', request),
  generateAdhocScript: (request: JsonObject) => apiRequest('POST', '/software/generate-adhoc-script', request),
  generateRemovalScript: (request: JsonObject) => apiRequest('POST', '/software/generate-removal-script', request),
  generateSelfUpdateScript: (request: JsonObject) => apiRequest('POST', '/software/generate-self-update-script', request),
  uploadToIntune: (scriptPackage: JsonObject) => apiRequest('POST', '/software/upload-to-intune', scriptPackage),
  uploadRemediationScript: (scriptPackage: JsonObject) => apiRequest('POST', '/software/upload-to-intune', scriptPackage),
  getDeployedScripts: (source?: string) =>
    apiRequest<JsonObject[] | JsonObject>('GET', `/software/scripts${source ? query({ source }) : ''}`),
  getScriptStatus: (scriptId: string) => apiRequest('GET', `/software/scripts/${scriptId}/status`),
  getManagedDevices: () => apiRequest<JsonObject[] | JsonObject>('GET', '/software/managed-devices'),
  getExclusions: () => apiRequest<JsonObject[]>('GET', '/software/exclusions'),
  addExclusion: (exclusion: JsonObject) => apiRequest('POST', '/software/exclusions', exclusion),
  removeExclusion: (id: number | string) => apiRequest('DELETE', `/software/exclusions/${id}`),
};
