// The endpoint catalogue: the one object through which pages reach the server.
import { authEndpoints } from './endpoints/auth';
import { complianceEndpoints } from './endpoints/compliance';
import { deploymentKitEndpoints } from './endpoints/deploymentKit';
import { docEndpoints } from './endpoints/docs';
import { jmlEndpoints } from './endpoints/jml';
import { logEndpoints } from './endpoints/logs';
import { notificationEndpoints } from './endpoints/notifications';
import { poamEndpoints } from './endpoints/poam';
import { queueEndpoints } from './endpoints/queue';
import { reportEndpoints } from './endpoints/reports';
import { securityEndpoints } from './endpoints/security';
import { setupEndpoints } from './endpoints/setup';
import { softwareEndpoints } from './endpoints/software';
import { tabletopEndpoints } from './endpoints/tabletop';
import { trainingEndpoints } from './endpoints/training';
import { updateEndpoints } from './endpoints/updates';

export const api = {
  ...authEndpoints,
  ...reportEndpoints,
  ...softwareEndpoints,
  ...securityEndpoints,
  ...complianceEndpoints,
  ...setupEndpoints,
  ...queueEndpoints,
  ...logEndpoints,
  ...updateEndpoints,
  ...notificationEndpoints,
  ...docEndpoints,
  ...poamEndpoints,
  ...jmlEndpoints,
  ...trainingEndpoints,
  ...tabletopEndpoints,
  ...deploymentKitEndpoints,
};

export type Api = typeof api;

export { apiBaseUrl, authHeaders, apiAddress, storedToken } from './base';
export { apiRequest, ApiError, errorMessage, type HttpMethod, type JsonObject } from './request';
export { getPublicConfig, probeServerUrl, type PublicConfig, type ProbedServer } from './publicConfig';
export { runReportStream, type ReportStreamEvent } from './reportStream';
export { openInNewWindow, withToken } from './newWindow';
export type * from './endpoints/auth';
export type * from './endpoints/compliance';
export type * from './endpoints/docs';
export type * from './endpoints/jml';
export type * from './endpoints/logs';
export type * from './endpoints/notifications';
export type * from './endpoints/poam';
export type * from './endpoints/queue';
export type * from './endpoints/reports';
export type * from './endpoints/security';
export type * from './endpoints/training';
