import type { SeedClock } from './clock';

export const DEMO_EMAIL_DOMAIN = 'democorp.example';

export interface SeedUser {
  id: number;
  username: string;
  full_name: string;
  email: string;
  role: string;
  last_login: string;
  active: boolean;
}

export type DemoRole = 'admin' | 'standard';

function email(fullName: string): string {
  return `${fullName.toLowerCase().replace(/[^a-z ]/g, '').replace(/ +/g, '.')}@${DEMO_EMAIL_DOMAIN}`;
}

function makeUser(id: number, username: string, fullName: string, role: string, lastLogin: string, active = true): SeedUser {
  return { id, username, full_name: fullName, email: email(fullName), role, last_login: lastLogin, active };
}

export function buildUsers(clock: SeedClock): SeedUser[] {
  const d = clock.daysAgo;
  return [
    makeUser(1, 'demo.admin', 'Avery Lindqvist', 'admin', d(0)),
    makeUser(2, 'compliance.lead', 'Morgan Achterberg', 'compliance_admin', d(0)),
    makeUser(3, 'it.lead', 'Riley Novakovic', 'it_admin', d(1)),
    makeUser(4, 'auditor', 'Jordan Castellane', 'auditor', d(2)),
    makeUser(5, 'helpdesk', 'Casey Okonkwo', 'standard', d(0)),
    makeUser(6, 'security.eng', 'Taylor Brennigan', 'security', d(1)),
    makeUser(7, 'standard.user', 'Sam Whitcombe', 'standard', d(3)),
    makeUser(8, 'former.staff', 'Drew Halvorsby', 'standard', d(45), false),
  ];
}

/** Looks a seed user up by id; the seed always has ids 1 to 8. */
export function userById(users: SeedUser[], id: number): SeedUser {
  const user = users.find((u) => u.id === id);
  if (!user) throw new Error(`No seed user ${id}`);
  return user;
}

export function firstName(user: SeedUser): string {
  return user.full_name.split(' ')[0];
}

export function emailLocalPart(user: SeedUser): string {
  return user.email.split('@')[0];
}

const ADMIN_PERMISSIONS = [
  'admin',
  'manageUsers',
  'manageCompliance',
  'manageSecurity',
  'manageSoftware',
  'managePartners',
  'viewReports',
  'viewEvidence',
  'pimApproval',
] as const;
const STANDARD_PERMISSIONS = ['viewReports', 'viewEvidence'] as const;

export interface DemoUser {
  id: number;
  username: string;
  full_name: string;
  email: string;
  role: DemoRole;
  permissions: Record<string, boolean>;
  graphLinked: true;
  demo: true;
}

/** The signed-in user the mock answers with for a demo role. */
export function demoUser(users: SeedUser[], role: DemoRole): DemoUser {
  const wanted = role === 'standard' ? 'standard.user' : 'demo.admin';
  const row = users.find((u) => u.username === wanted) ?? users[0];
  const flags = role === 'standard' ? STANDARD_PERMISSIONS : ADMIN_PERMISSIONS;
  return {
    id: row.id,
    username: row.username,
    full_name: row.full_name,
    email: row.email,
    role: role === 'standard' ? 'standard' : 'admin',
    permissions: Object.fromEntries(flags.map((f) => [f, true])),
    graphLinked: true,
    demo: true,
  };
}
