import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';
import { query, seg } from '../query';

export interface LogEntry {
  id: number | string;
  type: string;
  data: JsonObject;
  createdAt?: string;
  createdBy?: string;
  [field: string]: unknown;
}

export const logEndpoints = {
  getLogTypes: () => apiRequest<JsonObject[] | JsonObject>('GET', '/logs/types'),
  // The type goes into a query string, so it is encoded like every other query value.
  getLogs: (type?: string) => apiRequest<LogEntry[] | JsonObject>('GET', `/logs${type ? query({ type }) : ''}`),
  createLog: (entry: JsonObject) => apiRequest('POST', '/logs', entry),
  updateLog: (id: number | string, data: JsonObject, acknowledgeCuiWarning?: boolean) =>
    apiRequest('PATCH', `/logs/${id}`, { data, acknowledgeCuiWarning }),
  deleteLog: (id: number | string) => apiRequest('DELETE', `/logs/${id}`),
  logCsvUrl: (type: string) => apiAddress(`/logs/export/${seg(type)}?${tokenParam()}`),
};
