import { apiRequest, type JsonObject } from '../request';
import { query } from '../query';

export type QueueItemType = 'software_update' | 'software_remove' | 'software_adhoc' | 'security_remediation';

export interface QueueItem {
  id: number | string;
  type: QueueItemType | string;
  status: string;
  title?: string;
  submittedBy?: string;
  createdAt?: string;
  payload?: JsonObject;
  [field: string]: unknown;
}

type List = JsonObject[] | JsonObject;

export const queueEndpoints = {
  // The status goes into a query string, so it is encoded like every other query value.
  getQueue: (status?: string) => apiRequest<QueueItem[]>('GET', `/queue${status ? query({ status }) : ''}`),
  submitQueueItem: (request: JsonObject) => apiRequest<QueueItem>('POST', '/queue', request),
  reviewQueueItem: (id: number | string, decision: JsonObject) => apiRequest('PATCH', `/queue/${id}`, decision),
  applyQueueItem: (id: number | string) => apiRequest('POST', `/queue/${id}/apply`),
  listPartners: () => apiRequest<List>('GET', '/partners'),
  lookupPartnerTenant: (domain: string) => apiRequest('GET', `/partners/lookup-tenant${query({ domain })}`),
  addPartner: (partner: JsonObject) => apiRequest('POST', '/partners', partner),
  removePartner: (tenantId: string) => apiRequest('DELETE', `/partners/${tenantId}`),
  listGuests: () => apiRequest<List>('GET', '/guests'),
  inviteGuest: (invitation: JsonObject) => apiRequest('POST', '/guests/invite', invitation),
  resendGuestInvite: (id: string) => apiRequest('POST', `/guests/${id}/resend`),
  revokeGuest: (id: string) => apiRequest('DELETE', `/guests/${id}`),
  getPendingPimApprovals: () => apiRequest<List>('GET', '/pim/pending-approvals'),
  getMyPimApprovalSteps: () => apiRequest<List>('GET', '/pim/my-approval-steps'),
  approvePim: (approvalId: string, stepId: string, decision: JsonObject) =>
    apiRequest('POST', `/pim/approve/${approvalId}/${stepId}`, decision),
};
