import { apiRequest, type JsonObject } from '../request';
import { query } from '../query';

export type PermissionFlag =
  | 'complianceView'
  | 'pimApproval'
  | 'softwareQueue'
  | 'softwareDeploy'
  | 'securityQueue'
  | 'securityDeploy'
  | 'guestInvite'
  | 'jmlView'
  | 'jmlManage'
  | 'trainingAdmin';

export type Permissions = Partial<Record<PermissionFlag, boolean>>;

export interface CurrentUser {
  id: number | string;
  username: string;
  full_name?: string | null;
  email?: string | null;
  role: string;
  permissions?: Permissions;
  last_login?: string | null;
}

export interface UserRecord extends CurrentUser {
  disabled?: boolean;
  created_at?: string;
}

export interface LoginAnswer {
  token: string;
  user: CurrentUser;
}

export interface AuditLogEntry {
  id?: number | string;
  timestamp?: string;
  username?: string;
  action?: string;
  details?: unknown;
}

export const authEndpoints = {
  login: (username: string, password: string) =>
    apiRequest<LoginAnswer>('POST', '/auth/login', { username, password }),
  me: () => apiRequest<CurrentUser>('GET', '/auth/me'),
  changePassword: (current: string, next: string) =>
    apiRequest('POST', '/auth/change-password', { current_password: current, new_password: next }),
  getUsers: () => apiRequest<UserRecord[]>('GET', '/auth/users'),
  createUser: (user: JsonObject) => apiRequest<UserRecord>('POST', '/auth/users', user),
  updateUser: (id: number | string, changes: JsonObject) => apiRequest<UserRecord>('PATCH', `/auth/users/${id}`, changes),
  resetPassword: (id: number | string, newPassword: string) =>
    apiRequest('POST', `/auth/users/${id}/reset-password`, { new_password: newPassword }),
  deleteUser: (id: number | string) => apiRequest('DELETE', `/auth/users/${id}`),
  getAuditLog: () => apiRequest<AuditLogEntry[]>('GET', '/auth/audit-log'),
  getWelcomePayload: (id: number | string, password?: string) =>
    apiRequest('GET', `/auth/users/${id}/welcome${password ? query({ password }) : ''}`),

  entraDeviceCodeStart: () => apiRequest('POST', '/auth/entra/device-code/start'),
  entraDeviceCodeStatus: (sessionId: string) => apiRequest('GET', `/auth/entra/device-code/status/${sessionId}`),
  entraStatus: () => apiRequest('GET', '/auth/entra/status'),
  entraUnlink: () => apiRequest('POST', '/auth/entra/unlink'),
  entraMe: () => apiRequest('GET', '/auth/entra/me'),
  searchGraphUsers: (q?: string) => apiRequest<JsonObject[]>('GET', `/auth/graph-users${query({ q: q ?? '' })}`),
  getEntraAdminConsentUrl: () => apiRequest('GET', '/auth/entra/admin-consent-url'),
  getEntraAdminConsentStatus: () => apiRequest('GET', '/auth/entra/admin-consent-status'),
  refreshGraphToken: () => apiRequest('POST', '/admin/refresh-token'),
};
