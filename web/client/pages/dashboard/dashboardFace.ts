import type { CurrentUser, PermissionFlag } from '../../frame';

// Any of these makes the user part of the people who run the programme.
export const operationsFlags: PermissionFlag[] = [
  'complianceView',
  'softwareDeploy',
  'softwareQueue',
  'securityDeploy',
  'securityQueue',
  'pimApproval',
  'guestInvite',
  'jmlView',
  'jmlManage',
  'trainingAdmin',
];

export function seesOperationsDashboard(user: Pick<CurrentUser, 'role' | 'permissions'>): boolean {
  if (user.role === 'admin') return true;
  const permissions = user.permissions ?? {};
  return operationsFlags.some((flag) => permissions[flag] === true);
}
