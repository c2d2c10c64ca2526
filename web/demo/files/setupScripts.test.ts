import { strFromU8, unzipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { parsePowerShell } from '../../client/pages/security/remediation/script/powershellGrammar';
import { createTestServer } from '../mock/testServer';
import { DEMO_CLIENT_ID, DEMO_SERVER_URL, DEMO_TENANT_ID } from '../seed/setup';
import { buildDemoFile, createFileTable } from './demoOpener';
import type { DemoFile } from './fileRoute';

// The scripts and the installer the demo hands out read as the real ones would, with the sample tenant's values.
const NOW = Date.parse('2026-12-15T10:00:00.000Z');
const { server, call } = createTestServer(NOW);
const KIT_URL = 'https://rizovor.branch.example:8443';

function kitFiles(): Record<string, string> {
  const kit = buildDemoFile(createFileTable(server.context), '/deployment-kit/export-connector', { primaryUrl: KIT_URL }) as DemoFile;
  return Object.fromEntries(Object.entries(unzipSync(kit.body as Uint8Array)).map(([name, bytes]) => [name, strFromU8(bytes)]));
}

const scripts: [string, () => string, (string | RegExp)[]][] = [
  [
    'Setup-Rizovor-AppRegistration.ps1',
    () => call<string>('GET', '/api/setup/app-registration-script'),
    [
      DEMO_SERVER_URL,
      '-Environment USGov',
      'Application.ReadWrite.All',
      'Directory.ReadWrite.All',
      'New-MgApplication',
      `"$AppBaseUrl/api/auth/entra/callback"`,
      "'User.Read'; Kind = 'Delegated'",
      "'AuditLog.Read.All'; Kind = 'Application'",
      "'Vulnerability.Read.All'; Kind = 'Application'",
      'Add-MgApplicationPassword',
      'New-MgServicePrincipalAppRoleAssignment',
      /^Write-Output "TENANT_ID=/m,
      /^Write-Output "CLIENT_ID=/m,
      /^Write-Output "CLIENT_SECRET=/m,
      /^Write-Output "APP_BASE_URL=/m,
      'https://login.microsoftonline.us/$tenantId/adminconsent?client_id=',
    ],
  ],
  [
    'Rizovor-Assign-IdentityGovernanceRole.ps1',
    () => call<string>('GET', '/api/setup/identity-governance-script'),
    [
      `$ClientId = '${DEMO_CLIENT_ID}'`,
      `$TenantId = '${DEMO_TENANT_ID}'`,
      'Connect-MgGraph -Environment USGov',
      'RoleManagement.ReadWrite.Directory',
      "displayName eq 'Identity Governance Administrator'",
      'Get-MgRoleManagementDirectoryRoleAssignment',
      "New-MgRoleManagementDirectoryRoleAssignment -PrincipalId $sp.Id -RoleDefinitionId $role.Id -DirectoryScopeId '/'",
    ],
  ],
  [
    'Install-Rizovor-Connector.ps1',
    () => kitFiles()['Install-Rizovor-Connector.ps1'],
    [
      `$PrimaryUrl = '${KIT_URL}'`,
      "[Environment]::GetFolderPath('Desktop')",
      "[Environment]::GetFolderPath('Programs')",
      "'Rizovor.url'",
      'URL=$PrimaryUrl',
      '/api/public/config',
    ],
  ],
];

describe.each(scripts)('%s', (name, read, steps) => {
  it('is marked as demo material, names the sample tenant, and stops before changing anything', () => {
    const text = read();
    const header = text.split('\n').slice(0, 12).join('\n');
    expect(header).toContain(`# ${name}`);
    expect(header).toContain('DEMO MATERIAL');
    expect(header).toContain('democorp.onmicrosoft.us');
    expect(header).toContain(DEMO_TENANT_ID);
    expect(header).toContain(DEMO_CLIENT_ID);
    expect(header).toContain(DEMO_SERVER_URL);
    const guard = text.search(/^throw 'Rizovor demo script/m);
    const firstCommand = text.search(/^(Connect-MgGraph|\$context = Get-MgContext|if \(\$PrimaryUrl)/m);
    expect(guard).toBeGreaterThan(0);
    expect(guard).toBeLessThan(firstCommand);
  });

  it('carries the steps the real script takes', () => {
    const text = read();
    for (const step of steps) {
      if (typeof step === 'string') expect(text, step).toContain(step);
      else expect(text).toMatch(step);
    }
    expect(text.split('\n').filter((line) => line.trim() && !line.trim().startsWith('#')).length).toBeGreaterThan(15);
  });

  it('is valid PowerShell', async () => {
    const tree = await parsePowerShell(read());
    expect(tree.rootNode.hasError).toBe(false);
  });

  it('holds no secret', () => {
    const text = read();
    expect(text).not.toMatch(/CLIENT_SECRET=[^$]/);
    expect(text).not.toMatch(/-----BEGIN|password\s*=\s*'[^']/i);
  });
});

describe('the connector kit', () => {
  it('ships the shortcut, a README on signing in and a manifest for the address asked for', () => {
    const files = kitFiles();
    expect(Object.keys(files).sort()).toEqual(['Install-Rizovor-Connector.ps1', 'README.txt', 'Rizovor.url', 'manifest.json']);
    expect(files['Rizovor.url']).toContain(`URL=${KIT_URL}`);
    expect(files['README.txt']).toContain('DEMO MATERIAL');
    expect(files['README.txt']).toContain(`Primary server: ${KIT_URL}`);
    expect(files['README.txt']).toContain('change the password at first sign-in');
    expect(JSON.parse(files['manifest.json'])).toMatchObject({ primaryUrl: KIT_URL });
  });
});
