import { DEMO_EMAIL_DOMAIN } from './users';

// The sample tenant's app registration, as the setup page shows and the wizard re-provisions it.
export const DEMO_TENANT_ID = '00000000-0000-0000-0000-000000000000';
export const DEMO_CLIENT_ID = '3f2b9c1e-5d4a-4e8b-9a7c-2d1e0f6b8a90';
/** The sample organisation's Rizovor server, as its scripts and kits name it. */
export const DEMO_SERVER_URL = 'https://rizovor.democorp.example';

/** The fields of the configuration record the sample organisation has filled in, beyond the base seed's few. */
export function setupRecordDetails() {
  return {
    companyShortName: 'DEMOCORP',
    tenantDomain: 'democorp.onmicrosoft.us',
    primaryDomain: DEMO_EMAIL_DOMAIN,
    tenantId: DEMO_TENANT_ID,
    clientId: DEMO_CLIENT_ID,
    // The record never carries the secret back; it says whether one is stored.
    clientSecretSet: true,
    fromEmail: `compliance@${DEMO_EMAIL_DOMAIN}`,
    toEmails: `it.lead@${DEMO_EMAIL_DOMAIN}, compliance.lead@${DEMO_EMAIL_DOMAIN}`,
    sharepointUrl: 'democorp.sharepoint.us/sites/Compliance',
    evidenceLibraryPath: 'Shared Documents/Compliance/Evidence/AutoExports',
    intuneGroupId: 'grp-2',
    intuneGroupName: 'CMMC-IT',
    scriptsDirPrimary: 'C:\\Compliance',
    scriptsDirSecondary: 'C:\\Users\\Administrator\\Documents\\Compliance',
    reportsBaseDir: 'C:\\Compliance\\Evidence\\AutoExports',
    certPath: 'C:\\Compliance\\Certs\\rizovor-sharepoint.pfx',
    breakGlassAccounts: `breakglass1@${DEMO_EMAIL_DOMAIN}, breakglass2@${DEMO_EMAIL_DOMAIN}`,
  };
}

/** The health fields a live server reports that the base seed leaves out, so the panel reads as a healthy install. */
export function healthDetails() {
  return {
    app: { nodeVersion: 'v20.18.0', memoryMb: 142 },
    storage: { diskTotalBytes: 128_000_000_000, tokenKeyPresent: true, envFilePresent: true },
    updates: {
      publicKeyFingerprint: 'RWQdemo6LRCGA9i53mlYecO4IzT51TGPpvWucNSCh1CBM0QTaLn73Y7GFO3',
      manifestUrl: 'https://updates.rizovor.example/manifest.json',
      pendingApply: false,
    },
  };
}

export type ScriptSetting = 'tenantId' | 'clientId' | 'clientSecret' | 'fromEmail' | 'toEmails' | 'sharepointUrl';

export const scriptSettingLabels: Record<ScriptSetting, string> = {
  tenantId: 'Tenant ID',
  clientId: 'Client ID',
  clientSecret: 'Client Secret',
  fromEmail: 'From Email',
  toEmails: 'Report Recipients',
  sharepointUrl: 'SharePoint URL',
};

export interface ComplianceScript {
  file: string;
  // The values written in the script today; the secret only as "current" or not.
  values: Partial<Record<Exclude<ScriptSetting, 'clientSecret'>, string>>;
  usesSecret: boolean;
  secretCurrent: boolean;
}

/** Scripts copied from a previous install, still carrying its values, so the first preview finds replacements. */
export function complianceScripts(): ComplianceScript[] {
  const old = {
    tenantId: '11111111-2222-3333-4444-555555555555',
    clientId: 'aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee',
    fromEmail: 'compliance@previous-install.example',
    toEmails: 'it@previous-install.example',
    sharepointUrl: 'previous-install.sharepoint.us/sites/Compliance',
  };
  return [
    { file: 'Get-CMMCAuditLogs.ps1', values: { tenantId: old.tenantId, clientId: old.clientId }, usesSecret: true, secretCurrent: false },
    {
      file: 'Send-ComplianceReport.ps1',
      values: { tenantId: old.tenantId, clientId: old.clientId, fromEmail: old.fromEmail, toEmails: old.toEmails },
      usesSecret: true,
      secretCurrent: false,
    },
    { file: 'Export-EvidenceToSharePoint.ps1', values: { tenantId: old.tenantId, sharepointUrl: old.sharepointUrl }, usesSecret: false, secretCurrent: true },
    { file: 'Get-IntuneDeviceInventory.ps1', values: {}, usesSecret: false, secretCurrent: true },
  ];
}

/** Testable permissions the sample app registration lacks, with the reason a live probe gives. */
export const missingPermissions: Record<string, string> = {
  'SecurityEvents.Read.All': '403 Forbidden: Authorization_RequestDenied - the app has no SecurityEvents.Read.All role',
  'Policy.Read.All': '403 Forbidden: Authorization_RequestDenied - admin consent not granted',
  'AccessReview.Read.All': '403 Forbidden: the app has no AccessReview.Read.All role',
};

export const probedPermissions = [
  'AuditLog.Read.All',
  'DeviceManagementManagedDevices.Read.All',
  'DeviceManagementScripts.ReadWrite.All',
  'Directory.Read.All',
  'Mail.Send',
  'RoleManagement.Read.Directory',
  'SecurityAlert.Read.All',
  'SecurityEvents.Read.All',
  'Sites.FullControl.All',
  'DeviceManagementConfiguration.Read.All',
  'Policy.Read.All',
  'AccessReview.Read.All',
];

export interface DemoTask {
  name: string;
  description: string;
  schedule: string;
  exists: boolean;
  state?: string;
}

/** Two canonical tasks are not registered yet and one task is left over from an older layout. */
export function scheduledTasks(): { tasks: DemoTask[]; stale: { name: string }[] } {
  return {
    tasks: [
      { name: 'Rizovor-MonthlyVulnerability', description: 'Monthly vulnerability attestation', schedule: 'Monthly, 1st at 06:00', exists: true, state: 'Ready' },
      { name: 'Rizovor-WeeklySummary', description: 'Weekly compliance summary', schedule: 'Mondays at 06:00', exists: true, state: 'Running' },
      { name: 'Rizovor-EvidenceSync', description: 'Evidence library upload', schedule: 'Daily at 02:00', exists: false },
      { name: 'Rizovor-AccessReview', description: 'Quarterly access review reminder', schedule: 'Quarterly, 1st at 07:00', exists: false },
    ],
    stale: [{ name: 'CMMC-OldEvidenceExport' }],
  };
}

/** What the raw Graph query tool finds for its suggested paths in the sample tenant. */
export function graphSamples(users: readonly { full_name: string; email: string }[]): Record<string, Record<string, unknown>> {
  return {
    '/users?$top=5': {
      value: users.slice(0, 5).map((u, i) => ({ id: `user-${i + 1}`, displayName: u.full_name, userPrincipalName: u.email })),
    },
    '/organization': { value: [{ id: DEMO_TENANT_ID, displayName: 'Demo Corporation', verifiedDomains: [{ name: DEMO_EMAIL_DOMAIN }] }] },
    '/roleManagement/directory/roleEligibilitySchedules': {
      value: [
        { id: 'es-1', principalId: 'user-3', roleDefinitionId: 'Security Administrator', memberType: 'Direct' },
        { id: 'es-2', principalId: 'user-6', roleDefinitionId: 'Security Reader', memberType: 'Direct' },
      ],
    },
  };
}
