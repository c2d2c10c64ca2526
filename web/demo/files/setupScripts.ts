import { microsoftLinks } from '../../client/frame/links/microsoftLinks';
import { permissionKind, requiredPermissions } from '../../client/pages/setup/permissions/requiredPermissions';
import { psCommentText, psQuote } from '../../client/pages/security/remediation/script/powershellQuote';
import { DEMO_SERVER_URL } from '../seed/setup';

/** The sample tenant's values a script is written for. */
export interface DemoTenant {
  tenantId: string;
  tenantDomain: string;
  clientId: string;
  serverUrl: string;
}

/** The values as the demo's configuration record holds them now. */
export function demoTenantOf(setup: Readonly<Record<string, string | boolean | undefined>>): DemoTenant {
  const text = (key: string) => (typeof setup[key] === 'string' ? (setup[key] as string) : '');
  return { tenantId: text('tenantId'), tenantDomain: text('tenantDomain'), clientId: text('clientId'), serverUrl: DEMO_SERVER_URL };
}

// The first lines of every script the demo hands out: what it is, whose values it carries, and that it stops.
function demoHeader(title: string, purpose: string[], tenant: DemoTenant): string[] {
  return [
    `# ${psCommentText(title)}`,
    '#',
    '# DEMO MATERIAL. Built by the Rizovor demo for the sample organisation "Demo Corporation"; a live server',
    '# writes the same script for your own tenant. The values below are the demo\'s, not a real tenant\'s:',
    `#   Tenant:     ${psCommentText(tenant.tenantDomain)} (${psCommentText(tenant.tenantId)})`,
    `#   App (client) ID: ${psCommentText(tenant.clientId)}`,
    `#   Server:     ${psCommentText(tenant.serverUrl)}`,
    '# It holds no secret. It stops at the guard below; read it to see what it would do.',
    '#',
    ...purpose.map((line) => `# ${psCommentText(line)}`),
    '',
  ];
}

const demoGuard = [
  '# Guard: demo material names the sample tenant. Replace the values and delete these lines to use it.',
  "throw 'Rizovor demo script: it names the sample tenant and makes no changes. Download the script from your own Rizovor server.'",
  '',
];

const graphEnvironment = microsoftLinks.cloud === 'gccHigh' ? 'USGov' : 'Global';

function permissionTable(): string[] {
  const rows = requiredPermissions.map((p) => `    @{ Api = ${psQuote(p.api)}; Name = ${psQuote(p.name)}; Kind = ${psQuote(permissionKind(p))} }`);
  return ['$permissions = @(', rows.join(',\n'), ')'];
}

/** Setup-Rizovor-AppRegistration.ps1: creates the app registration, its secret and its permissions. */
export function appRegistrationScript(tenant: DemoTenant): string {
  return [
    ...demoHeader('Setup-Rizovor-AppRegistration.ps1', [
      'Creates the Entra app registration for Rizovor: redirect URIs on the server, the delegated and',
      'application permissions the server needs, and a client secret. Run once per tenant.',
      'Prereqs: PowerShell 7+, the Microsoft.Graph module, Global Admin or Application Admin.',
      `Usage:   Connect-MgGraph -Environment ${graphEnvironment} -Scopes Application.ReadWrite.All,Directory.ReadWrite.All`,
      `         ./Setup-Rizovor-AppRegistration.ps1 -AppBaseUrl ${tenant.serverUrl}`,
    ], tenant),
    '#Requires -Version 7',
    '#Requires -Modules Microsoft.Graph.Applications',
    'param(',
    `    [string]$AppBaseUrl = ${psQuote(tenant.serverUrl)},`,
    "    [string]$DisplayName = 'Rizovor'",
    ')',
    "$ErrorActionPreference = 'Stop'",
    '',
    ...demoGuard,
    '$context = Get-MgContext',
    `if (-not $context) { throw 'Run Connect-MgGraph -Environment ${graphEnvironment} -Scopes Application.ReadWrite.All,Directory.ReadWrite.All first.' }`,
    '$tenantId = $context.TenantId',
    "$AppBaseUrl = $AppBaseUrl.TrimEnd('/')",
    '',
    '# 1. The permissions, looked up by name on each API\'s service principal.',
    ...permissionTable(),
    '$access = foreach ($api in ($permissions | Group-Object Api)) {',
    '    $sp = Get-MgServicePrincipal -Filter "displayName eq \'$($api.Name)\'"',
    '    $resources = foreach ($p in $api.Group) {',
    "        if ($p.Kind -eq 'Delegated') {",
    "            @{ Id = ($sp.Oauth2PermissionScopes | Where-Object Value -eq $p.Name).Id; Type = 'Scope' }",
    '        } else {',
    "            @{ Id = ($sp.AppRoles | Where-Object Value -eq $p.Name).Id; Type = 'Role' }",
    '        }',
    '    }',
    '    @{ ResourceAppId = $sp.AppId; ResourceAccess = @($resources) }',
    '}',
    '',
    '# 2. The app registration, single tenant, signing users in through the server.',
    '$app = New-MgApplication -DisplayName $DisplayName -SignInAudience AzureADMyOrg `',
    '    -Web @{ RedirectUris = @("$AppBaseUrl/api/auth/entra/callback") } `',
    '    -PublicClient @{ RedirectUris = @(\'http://localhost\') } `',
    '    -RequiredResourceAccess @($access)',
    '$sp = New-MgServicePrincipal -AppId $app.AppId',
    '',
    '# 3. A client secret valid for two years; shown once below, never written to disk.',
    '$secret = Add-MgApplicationPassword -ApplicationId $app.Id -PasswordCredential @{',
    "    DisplayName = 'Rizovor server'",
    '    EndDateTime = (Get-Date).AddYears(2)',
    '}',
    '',
    '# 4. Application permissions granted for the tenant.',
    'foreach ($api in $access) {',
    '    $resource = Get-MgServicePrincipal -Filter "appId eq \'$($api.ResourceAppId)\'"',
    "    foreach ($role in $api.ResourceAccess | Where-Object Type -eq 'Role') {",
    '        New-MgServicePrincipalAppRoleAssignment -ServicePrincipalId $sp.Id -PrincipalId $sp.Id -ResourceId $resource.Id -AppRoleId $role.Id | Out-Null',
    '    }',
    '}',
    '',
    '# 5. The values for the server\'s configuration file; restart the server after pasting them.',
    'Write-Output "TENANT_ID=$tenantId"',
    'Write-Output "CLIENT_ID=$($app.AppId)"',
    'Write-Output "CLIENT_SECRET=$($secret.SecretText)"',
    'Write-Output "APP_BASE_URL=$AppBaseUrl"',
    '',
    '# 6. The admin consent page, for the delegated permissions.',
    `Start-Process "${microsoftLinks.signIn}/$tenantId/adminconsent?client_id=$($app.AppId)"`,
    '',
  ].join('\n');
}

/** Rizovor-Assign-IdentityGovernanceRole.ps1: gives the app the directory role access reviews need. */
export function identityGovernanceScript(tenant: DemoTenant): string {
  return [
    ...demoHeader('Rizovor-Assign-IdentityGovernanceRole.ps1', [
      'Assigns the Identity Governance Administrator directory role to the Rizovor app, which it needs beside',
      'AccessReview.ReadWrite.All to create access reviews. The portal hides applications in its role picker.',
      'Run in an elevated PowerShell as Global Admin or Privileged Role Admin; a browser opens for the sign-in.',
    ], tenant),
    '#Requires -Modules Microsoft.Graph.Identity.Governance',
    'param(',
    `    [string]$ClientId = ${psQuote(tenant.clientId)},`,
    `    [string]$TenantId = ${psQuote(tenant.tenantId)}`,
    ')',
    "$ErrorActionPreference = 'Stop'",
    '',
    ...demoGuard,
    `Connect-MgGraph -Environment ${graphEnvironment} -TenantId $TenantId -Scopes 'RoleManagement.ReadWrite.Directory', 'Application.Read.All' -NoWelcome`,
    '',
    '$sp = Get-MgServicePrincipal -Filter "appId eq \'$ClientId\'"',
    'if (-not $sp) { throw "No service principal for app $ClientId in this tenant. Run the app registration first." }',
    "$role = Get-MgRoleManagementDirectoryRoleDefinition -Filter \"displayName eq 'Identity Governance Administrator'\"",
    '',
    '$existing = Get-MgRoleManagementDirectoryRoleAssignment -Filter "principalId eq \'$($sp.Id)\' and roleDefinitionId eq \'$($role.Id)\'"',
    'if ($existing) {',
    "    Write-Output 'Identity Governance Administrator is already assigned to the Rizovor app.'",
    '    return',
    '}',
    "New-MgRoleManagementDirectoryRoleAssignment -PrincipalId $sp.Id -RoleDefinitionId $role.Id -DirectoryScopeId '/' | Out-Null",
    "Write-Output 'Assigned Identity Governance Administrator to the Rizovor app, tenant-wide. Allow a few minutes before creating access reviews.'",
    '',
  ].join('\n');
}

/** Install-Rizovor-Connector.ps1: the connector kit's installer; a shortcut to the server, nothing else. */
export function connectorInstallerScript(tenant: DemoTenant, primaryUrl: string): string {
  return [
    ...demoHeader('Install-Rizovor-Connector.ps1', [
      'Puts a "Rizovor" icon on this user\'s desktop and in the Start Menu that opens the browser at the',
      'primary server. Installs no program or service and stores no password; sign in on the page it opens.',
      'Run it as the employee: right-click, Run with PowerShell.',
    ], tenant),
    'param(',
    `    [string]$PrimaryUrl = ${psQuote(primaryUrl)}`,
    ')',
    "$ErrorActionPreference = 'Stop'",
    '',
    ...demoGuard,
    "if ($PrimaryUrl -notmatch '^https?://.+') { throw \"The primary address must start with http:// or https://: $PrimaryUrl\" }",
    "$PrimaryUrl = $PrimaryUrl.TrimEnd('/')",
    '',
    '# Tell the user early when the server cannot be reached from this network; the shortcut is made anyway.',
    'try {',
    '    Invoke-WebRequest -Uri "$PrimaryUrl/api/public/config" -UseBasicParsing -TimeoutSec 10 | Out-Null',
    '    Write-Output "Reached $PrimaryUrl."',
    '} catch {',
    '    Write-Warning "Could not reach $PrimaryUrl from this machine ($($_.Exception.Message)). See README.txt."',
    '}',
    '',
    '$shortcut = "[InternetShortcut]`r`nURL=$PrimaryUrl`r`n"',
    "$places = @([Environment]::GetFolderPath('Desktop'), [Environment]::GetFolderPath('Programs'))",
    'foreach ($folder in $places) {',
    "    Set-Content -Path (Join-Path $folder 'Rizovor.url') -Value $shortcut -Encoding ASCII -NoNewline",
    '}',
    'Write-Output "Rizovor shortcut created on the desktop and in the Start Menu. It opens $PrimaryUrl."',
    '',
  ].join('\n');
}

/** The kit's README: what the installer does, how to sign in and what to check when it fails. */
export function connectorReadme(primaryUrl: string): string {
  return [
    'Rizovor connector kit (DEMO MATERIAL from the Rizovor demo; the address is the sample organisation\'s)',
    '',
    `Primary server: ${primaryUrl}`,
    '',
    'Install: right-click Install-Rizovor-Connector.ps1 and choose "Run with PowerShell". It creates a',
    '"Rizovor" icon on the desktop and in the Start Menu. Nothing else is installed.',
    '',
    'Sign in: open the icon and sign in with the user name and initial password your administrator sent',
    'you separately. You are asked to change the password at first sign-in.',
    '',
    'If the page does not open:',
    '- Check that this machine reaches the primary address (office network or VPN).',
    '- If PowerShell refuses to run the script, run: Set-ExecutionPolicy -Scope Process Bypass',
    '- Rizovor.url in this kit is the bare shortcut: copy it to the desktop by hand if the installer cannot run.',
    '',
  ].join('\n');
}
