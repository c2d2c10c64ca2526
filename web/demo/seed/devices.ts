import type { SeedClock } from './clock';
import { userById, type SeedUser } from './users';

export interface SeedDevice {
  id: string;
  name: string;
  deviceName: string;
  os: string;
  osVersion: string;
  user: string;
  userPrincipalName: string;
  lastSeen: string;
  riskLevel: string;
  healthStatus: string;
  complianceState: string;
  exposureLevel: string;
  exposureScore: number;
}

// Sign-ins come from one documentation-range address (RFC 5737).
const SIGN_IN_ADDRESS = '203.0.113.24';
const SIGN_IN_LOCATION = { city: 'Fairview', state: 'VA', country: 'US' };

export function buildDevices(clock: SeedClock, users: SeedUser[]): SeedDevice[] {
  const device = (
    id: string,
    name: string,
    owner: SeedUser | null,
    days: number,
    riskLevel: string,
    complianceState: string,
    exposureLevel: string,
    exposureScore: number,
  ): SeedDevice => ({
    id,
    name,
    deviceName: name,
    os: 'Windows 11 Pro',
    osVersion: '10.0.22631.4602',
    user: owner ? owner.full_name : '(unassigned)',
    userPrincipalName: owner ? owner.email : '',
    lastSeen: clock.daysAgo(days),
    riskLevel,
    healthStatus: 'Active',
    complianceState,
    exposureLevel,
    exposureScore,
  });
  const u = (id: number) => userById(users, id);
  return [
    device('dev-001', 'WS-FINANCE-01', u(1), 0, 'low', 'compliant', 'low', 12),
    device('dev-002', 'WS-IT-LEAD', u(3), 0, 'low', 'compliant', 'low', 8),
    device('dev-003', 'WS-COMPLY-01', u(2), 0, 'low', 'compliant', 'low', 14),
    device('dev-004', 'WS-SECURITY', u(6), 0, 'low', 'compliant', 'low', 10),
    device('dev-005', 'WS-HELPDESK', u(5), 0, 'medium', 'compliant', 'medium', 28),
    device('dev-006', 'WS-AUDITOR', u(4), 2, 'low', 'compliant', 'low', 16),
    device('dev-007', 'WS-STAFF-01', u(7), 3, 'medium', 'noncompliant', 'medium', 38),
    device('dev-008', 'WS-STAFF-02', null, 7, 'high', 'noncompliant', 'high', 52),
  ];
}

export function buildSignIns(clock: SeedClock, devices: SeedDevice[]) {
  return devices.flatMap((dev) =>
    [
      { suffix: 1, at: clock.minutesAgo(60) },
      { suffix: 2, at: clock.daysAgo(1) },
    ].map(({ suffix, at }) => ({
      id: `si-${dev.id}-${suffix}`,
      createdDateTime: at,
      userDisplayName: dev.user,
      userPrincipalName: dev.userPrincipalName,
      deviceDisplayName: dev.name,
      status: { errorCode: 0 },
      ipAddress: SIGN_IN_ADDRESS,
      location: { ...SIGN_IN_LOCATION },
    })),
  );
}
