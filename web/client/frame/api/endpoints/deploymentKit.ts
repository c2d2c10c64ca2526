import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';
import { seg } from '../query';

export const deploymentKitEndpoints = {
  exportDeploymentKit: (passphrase: string, options: JsonObject = {}) =>
    apiRequest('POST', '/deployment-kit/export', { passphrase, ...options }),
  exportConnectorKitUrl: (primaryUrl?: string) =>
    apiAddress(`/deployment-kit/export-connector?${tokenParam()}&primaryUrl=${seg(primaryUrl ?? '')}`),
  importDeploymentKit: (kit: unknown, passphrase: string) =>
    apiRequest('POST', '/deployment-kit/import', { kit, passphrase }),
};
