import type { DemoSeed } from '../../seed';
import { get } from '../route';

// Server updates, notifications, the review queue, partners, guests and privileged access.
export function operationsRoutes(seed: DemoSeed) {
  return [
    get('/api/updates/status', () => seed.seedUpdateStatus),
    get('/api/updates/staged', () => []),
    get('/api/updates/history', () => []),
    get('/api/updates/check', () => seed.seedUpdateStatus.cachedRemote),
    get('/api/notifications', () => ({ items: seed.seedNotifications })),
    // A status filter keeps the items in that status, so the pending count is the pending items.
    get('/api/queue.*', ({ query }) => {
      const status = query.get('status');
      return status && status !== 'all' ? seed.seedQueue.filter((item) => item.status === status) : seed.seedQueue;
    }),
    get('/api/partners', () => ({ partners: seed.seedPartners })),
    get('/api/partners/lookup-tenant.*', () => ({ tenantId: 'demo-tenant', displayName: 'Looked-up Tenant' })),
    get('/api/guests', () => seed.seedGuests),
    get('/api/pim/pending-approvals', () => seed.seedPimRequests),
    get('/api/pim/my-approval-steps', () => []),
  ];
}
