import { DEMO_TOKEN } from '../../demoToken';
import type { DemoSeed } from '../../seed';
import { demoUser, userById } from '../../seed/users';
import { get, ok, post } from '../route';

export function authRoutes(seed: DemoSeed) {
  const owner = userById(seed.seedUsers, 1);
  const entraIdentity = () => ({ displayName: owner.full_name, upn: owner.email });
  return [
    get('/api/auth/me', ({ role }) => demoUser(seed.seedUsers, role)),
    post('/api/auth/login', ({ role }) => ({ token: DEMO_TOKEN, user: demoUser(seed.seedUsers, role) })),
    post('/api/auth/change-password', ok),
    get('/api/auth/users', () => seed.seedUsers),
    get('/api/auth/audit-log', () => seed.seedAuditLog),
    get('/api/auth/users/[^/]+/welcome.*', () => ({ subject: 'Welcome to Rizovor (demo)', body: 'This is a demo welcome email.' })),
    get('/api/auth/entra/status', () => ({ linked: true, ...entraIdentity() })),
    get('/api/auth/entra/me', entraIdentity),
    post('/api/auth/entra/.*', ok),
    get('/api/auth/graph-users.*', () => ({
      users: seed.seedUsers.map((u) => ({ id: String(u.id), displayName: u.full_name, userPrincipalName: u.email })),
    })),
  ];
}
