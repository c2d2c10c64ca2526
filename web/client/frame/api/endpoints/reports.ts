import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';
import { query } from '../query';

export interface ReportType {
  id: string;
  label: string;
  controls: string[];
  count: number;
  latest?: { mtime: string; name?: string; month?: string };
  description?: string;
}

export interface ReportFile {
  name: string;
  month?: string;
  mtime?: string;
  size?: number;
  signed?: boolean;
}

export interface SchedulerRule {
  id: number | string;
  typeId?: string;
  enabled?: boolean;
  [field: string]: unknown;
}

export const reportEndpoints = {
  getReportSummary: () => apiRequest<ReportType[]>('GET', '/reports'),
  getReportFiles: (typeId: string) => apiRequest<ReportFile[] | JsonObject>('GET', `/reports/${typeId}`),
  getSchedulerRules: () => apiRequest<SchedulerRule[]>('GET', '/reports/scheduler/rules'),
  addSchedulerRule: (rule: JsonObject) => apiRequest<SchedulerRule>('POST', '/reports/scheduler/rules', rule),
  updateSchedulerRule: (id: number | string, changes: JsonObject) =>
    apiRequest<SchedulerRule>('PATCH', `/reports/scheduler/rules/${id}`, changes),
  deleteSchedulerRule: (id: number | string) => apiRequest('DELETE', `/reports/scheduler/rules/${id}`),
  getReportFileUrl: (typeId: string, month: string, name: string) =>
    apiAddress(`/reports/${typeId}/file${query({ month, name })}&${tokenParam()}`),
  getReportHtml: (typeId: string, month: string, name: string) =>
    apiRequest<{ html?: string; [field: string]: unknown }>('GET', `/reports/${typeId}/content${query({ month, name })}`),
  saveSignedReport: (typeId: string, signature: JsonObject) =>
    apiRequest('POST', `/reports/${typeId}/save-signed`, signature),
};
