import type { DemoSeed } from '../../seed';
import { get, post } from '../route';

export function setupRoutes(seed: DemoSeed) {
  return [
    get('/api/public/config', () => seed.seedPublicConfig),
    get('/api/health', () => seed.seedHealth),
    get('/api/setup', () => seed.seedSetup),
    get('/api/setup/preview', () => ({ ok: true, items: [] })),
    get('/api/setup/check-permissions', () => ({ ok: true, permissions: ['User.Read.All', 'Policy.Read.All'] })),
    get('/api/setup/tasks', () => ({ tasks: [] })),
    get('/api/wizard/status', () => ({ connected: true, complete: true, demo: true })),
    post('/api/wizard/.*', () => ({ sessionId: 'demo', ok: true })),
  ];
}
