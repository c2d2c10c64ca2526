import type { ZeroDayStatus } from '../../client/frame/api';
import type { SeedClock } from './clock';
import { deploymentCounts, LEGACY_POLICY } from './deployments';
import { userById, type SeedUser } from './users';
import { conditionalAccessUrl, intunePolicyListUrl, microsoftDocs, microsoftLinks, sharePointAdminUrl } from '../../client/frame/links/microsoftLinks';

interface HistoryEntry {
  policyId: string;
  policyName: string;
  controlId: string;
}

const REMEDIATION_FAILED = {
  hex: '0x87D1FDE8',
  dec: '-2016281112',
  name: 'Remediation failed',
  summary: 'The setting could not be applied on the device.',
  remediation: 'Check for a conflicting Group Policy on the device, then re-sync it from the Intune portal.',
  docsUrl: microsoftDocs.intunePolicyTroubleshooting,
  category: 'device',
};

function health(counts: ReturnType<typeof deploymentCounts>): string {
  if (counts.failure > 0 || counts.conflict > 0) return 'degraded';
  if (counts.pending > 0) return 'pending';
  return 'ok';
}

const DEPRECATED_PATH = {
  hex: '0x87D1FDE8',
  dec: '-2016281112',
  name: 'Remediation failed (deprecated CSP path)',
  summary: 'The device rejected an OMA-URI that Windows 11 22H2 and later no longer carry.',
  remediation: 'Rebuild the policy as a Settings Catalog policy, verify it reports healthy, then delete the legacy policy.',
  docsUrl: microsoftDocs.policyCsp,
  category: 'csp-deprecation',
};

export { LEGACY_POLICY };
export const LEGACY_BITLOCKER = { id: 'pol-legacy-bitlocker-002', name: 'CMMC-Legacy-BitLocker (OMA-URI)' };

/**
 * Health of the deployed policies: the baseline policies from their deployment results (Settings Catalog
 * policies), and one legacy custom OMA-URI policy failing on every device.
 */
export function buildPolicyHealth(history: HistoryEntry[]) {
  const baseline = history.map((h) => {
    const counts = deploymentCounts(h.policyId);
    const failing = counts.failure > 0;
    return {
      policyId: h.policyId,
      policyName: h.policyName,
      kind: 'configurationPolicy',
      controlId: h.controlId,
      health: health(counts),
      summary: { ...counts },
      dominantCode: failing ? REMEDIATION_FAILED.hex : '(no message)',
      errorRef: failing ? REMEDIATION_FAILED : null,
      failingDeviceCount: counts.failure,
      portalUrl: intunePolicyListUrl('configuration'),
    };
  });
  const legacy = {
    policyId: LEGACY_POLICY.id,
    policyName: LEGACY_POLICY.name,
    kind: 'deviceConfiguration',
    controlId: LEGACY_POLICY.controlId,
    health: 'critical',
    summary: { success: 0, failure: 3, pending: 0, conflict: 0, notApplicable: 0 },
    dominantCode: DEPRECATED_PATH.hex,
    errorRef: DEPRECATED_PATH,
    failingDeviceCount: 3,
    portalUrl: intunePolicyListUrl('configuration'),
  };
  return [legacy, ...baseline];
}

export function buildDeprecatedPolicies() {
  return [
    {
      id: LEGACY_POLICY.id,
      displayName: LEGACY_POLICY.name,
      deprecatedCount: 2,
      totalSettings: 5,
      deprecatedPaths: [
        './Vendor/MSFT/Policy/Config/LocalPoliciesSecurityOptions/MinimumPasswordLength',
        './Vendor/MSFT/Policy/Config/LocalPoliciesSecurityOptions/PasswordComplexity',
      ],
    },
    {
      id: LEGACY_BITLOCKER.id,
      displayName: LEGACY_BITLOCKER.name,
      deprecatedCount: 1,
      totalSettings: 1,
      deprecatedPaths: ['./Vendor/MSFT/BitLocker/RequireStorageCardEncryption'],
    },
  ];
}

export function buildCveAutoApplyStatus(clock: SeedClock) {
  return {
    config: {
      globalEnabled: false,
      actionAllowList: {
        'openssl-audit': true,
        'browser-edge-update': true,
        'defender-signature-update': true,
        'windows-update-sync': false,
        'office-c2r-update': false,
      },
    },
    recentHistory: [
      { startedAt: clock.daysAgo(1), applied: 3, failed: 0 },
      { startedAt: clock.daysAgo(8), applied: 5, failed: 1 },
    ],
  };
}

export function buildZeroDayStatus(clock: SeedClock, users: SeedUser[]): ZeroDayStatus {
  const staff = userById(users, 7);
  return {
    config: {
      enabled: false,
      senderUpn: 'security-alerts@democorp.example',
      ccRecipients: [userById(users, 6).email],
      severityThreshold: 'kev',
      excludedUserUpns: [],
    },
    state: {
      recentHistory: [
        { sentAt: clock.daysAgo(4), ok: true, userUpn: staff.email, deviceName: 'WS-STAFF-01', cves: ['CVE-2024-21412'], error: null },
      ],
      notifiedCount: 1,
    },
  };
}

const BASELINE_ITEMS = [
  {
    id: 'mfa-admins',
    category: 'Identity',
    title: 'MFA required for all administrators',
    state: 'meets',
    service: 'Entra ID',
    cmmcMapping: ['IA.L2-3.5.3'],
    description: 'Conditional Access requires MFA for every directory role.',
    stateDetail: 'Policy "Require MFA for admins" is on.',
    requiresPermissions: ['Policy.Read.All'],
    manualCommand: 'Get-MgIdentityConditionalAccessPolicy | Select DisplayName, State',
    automatable: false,
  },
  {
    id: 'legacy-auth',
    category: 'Identity',
    title: 'Legacy authentication blocked',
    state: 'at-risk',
    service: 'Entra ID',
    cmmcMapping: ['IA.L2-3.5.3', 'AC.L2-3.1.1'],
    description: 'Older protocols cannot enforce MFA and should be blocked.',
    stateDetail: 'No Conditional Access policy blocks legacy clients.',
    requiresPermissions: ['Policy.ReadWrite.ConditionalAccess'],
    manualCommand: 'New-MgIdentityConditionalAccessPolicy -BodyParameter $blockLegacy',
    automatable: true,
  },
  {
    id: 'external-sharing',
    category: 'Data',
    title: 'SharePoint external sharing restricted',
    state: 'meets',
    service: 'SharePoint',
    cmmcMapping: ['AC.L2-3.1.3', 'AC.L2-3.1.22'],
    description: 'Only existing guests may receive shared links.',
    stateDetail: 'Sharing level: ExistingExternalUserSharingOnly.',
    requiresPermissions: ['SharePointTenantSettings.Read.All'],
    manualCommand: 'Get-SPOTenant | Select SharingCapability',
    automatable: true,
  },
  {
    id: 'mailbox-auditing',
    category: 'Audit',
    title: 'Mailbox auditing on for every mailbox',
    state: 'at-risk',
    service: 'Exchange Online',
    cmmcMapping: ['AU.L2-3.3.1', 'AU.L2-3.3.2'],
    description: 'Owner, delegate and admin actions on mailboxes are recorded.',
    stateDetail: '3 mailboxes have auditing turned off.',
    requiresPermissions: ['Exchange.ManageAsApp'],
    manualCommand: 'Get-Mailbox -ResultSize Unlimited | Set-Mailbox -AuditEnabled $true',
    automatable: true,
  },
  {
    id: 'audit-retention',
    category: 'Audit',
    title: 'Unified audit log retained for one year',
    state: 'unknown',
    service: 'Purview',
    cmmcMapping: ['AU.L2-3.3.1'],
    description: 'Audit records must be kept long enough for investigations.',
    stateDetail: 'Retention policy could not be read with the current permissions.',
    requiresPermissions: ['AuditLog.Read.All'],
    manualCommand: 'Get-UnifiedAuditLogRetentionPolicy',
    automatable: false,
  },
];

// Where an administrator would change each service's baseline setting by hand.
function servicePortal(service: string): string {
  switch (service) {
    case 'Entra ID':
      return conditionalAccessUrl();
    case 'SharePoint':
      return sharePointAdminUrl('democorp');
    case 'Exchange Online':
      return microsoftLinks.exchangeAdmin;
    case 'Purview':
      return microsoftLinks.purviewPortal;
    default:
      return microsoftLinks.entraPortal;
  }
}

export function buildBaselineItems() {
  const items = BASELINE_ITEMS.map((item) => ({ ...item, portalUrl: servicePortal(item.service) }));
  const count = (state: string) => items.filter((i) => i.state === state).length;
  return {
    items,
    summary: {
      total: items.length,
      meets: count('meets'),
      atRisk: count('at-risk'),
      unknown: items.length - count('meets') - count('at-risk'),
      automatable: items.filter((i) => i.automatable).length,
    },
  };
}

/** Baseline items whose apply the demo tenant refuses for want of a grant, with the grants missing. */
export const BASELINE_MISSING_GRANTS: Record<string, string[]> = { 'mailbox-auditing': ['Exchange.ManageAsApp'] };

/** The OpenSSL inventory one device uploads: a DLL in a quoted path with a comma, a note with quoted quotes. */
export function openSslAuditCsv(hostname: string): string {
  return [
    'Path,Version,Product,Class,Note',
    `"C:\\Program Files\\Git\\mingw64\\bin\\libcrypto-3-x64.dll",3.1.4,Git for Windows,APPROVED,Seen on ${hostname}`,
    '"C:\\Program Files (x86)\\Acme, Inc\\Viewer\\libssl-1_1.dll",1.1.1k,Acme Viewer,UNAUTHORIZED,"a ""quoted"" word"',
    '"C:\\Users\\Public\\tools\\libeay32.dll",1.0.2u,,UNKNOWN,"Copied by hand,',
    'owner unknown"',
  ].join('\r\n');
}
