import { apiRequest, type JsonObject } from '../request';

export type JmlFilter = Record<string, string | number | boolean | null | undefined>;

// Form-encoded; "?" only when something remains after dropping missing values.
function jmlQuery(filter: JmlFilter): string {
  const params = new URLSearchParams();
  for (const [key, value] of Object.entries(filter)) {
    if (value !== undefined && value !== null) params.append(key, String(value));
  }
  const text = params.toString();
  return text ? `?${text}` : '';
}

export const jmlEndpoints = {
  getJmlList: (filter: JmlFilter = {}) => apiRequest<JsonObject[] | JsonObject>('GET', `/jml${jmlQuery(filter)}`),
  getJmlRecord: (id: number | string) => apiRequest('GET', `/jml/${id}`),
  createJmlRecord: (record: JsonObject) => apiRequest('POST', '/jml', record),
  updateJmlRecord: (id: number | string, changes: JsonObject) => apiRequest('PATCH', `/jml/${id}`, changes),
  toggleJmlChecklistItem: (id: number | string, itemKey: string, state: JsonObject) =>
    apiRequest('POST', `/jml/${id}/checklist/${itemKey}`, state),
  clearJmlTempPassword: (id: number | string) => apiRequest('POST', `/jml/${id}/clear-temp-password`),
};
