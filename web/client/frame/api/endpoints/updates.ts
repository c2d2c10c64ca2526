import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';

export const updateEndpoints = {
  getUpdateStatus: () => apiRequest('GET', '/updates/status'),
  getUpdateHistory: () => apiRequest<JsonObject[] | JsonObject>('GET', '/updates/history'),
  getStagedUpdates: () => apiRequest<JsonObject[] | JsonObject>('GET', '/updates/staged'),
  checkRemoteUpdate: () => apiRequest('GET', '/updates/check'),
  downloadRemoteUpdate: () => apiRequest('POST', '/updates/download'),
  applyUpdate: (file: string, force?: boolean) => apiRequest('POST', '/updates/apply', { file, force }),
  rollbackUpdate: (targetVersion: string, reason: string) =>
    apiRequest('POST', '/updates/rollback', { targetVersion, reason }),
  recordManualUpdate: (record: JsonObject) => apiRequest('POST', '/updates/record-manual', record),
  updateHistoryCsvUrl: () => apiAddress('/updates/history.csv'),
  evidenceBundleUrl: () => apiAddress(`/evidence/bundle?${tokenParam()}`),
};
