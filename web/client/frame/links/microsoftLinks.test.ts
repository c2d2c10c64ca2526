import { describe, expect, it } from 'vitest';
import {
  adminConsentUrl,
  appRegistrationPortalUrl,
  conditionalAccessUrl,
  defenderAlertUrl,
  intunePolicyListUrl,
  microsoftDocs,
  microsoftLinks,
  microsoftLinksByCloud,
  sharePointAdminUrl,
  tenantCloudOf,
  type TenantCloud,
} from './microsoftLinks';

const CLIENT = '11111111-2222-3333-4444-555555555555';

describe('the Microsoft links of each cloud', () => {
  it.each<[TenantCloud, string, string]>([
    ['gccHigh', 'deviceLogin', 'https://microsoft.com/deviceloginus'],
    ['gccHigh', 'signIn', 'https://login.microsoftonline.us'],
    ['gccHigh', 'azurePortal', 'https://portal.azure.us'],
    ['gccHigh', 'entraPortal', 'https://entra.microsoft.us'],
    ['gccHigh', 'intunePortal', 'https://intune.microsoft.us'],
    ['gccHigh', 'intuneHost', 'intune.microsoft.us'],
    ['gccHigh', 'defenderPortal', 'https://security.microsoft.us'],
    ['gccHigh', 'initialDomain', '*.onmicrosoft.us'],
    ['commercial', 'deviceLogin', 'https://microsoft.com/devicelogin'],
    ['commercial', 'signIn', 'https://login.microsoftonline.com'],
    ['commercial', 'azurePortal', 'https://portal.azure.com'],
    ['commercial', 'entraPortal', 'https://entra.microsoft.com'],
    ['commercial', 'intunePortal', 'https://intune.microsoft.com'],
    ['commercial', 'intuneHost', 'intune.microsoft.com'],
    ['commercial', 'defenderPortal', 'https://security.microsoft.com'],
    ['commercial', 'initialDomain', '*.onmicrosoft.com'],
  ])('%s: %s is %s', (cloud, key, value) => {
    expect(microsoftLinksByCloud[cloud][key as keyof (typeof microsoftLinksByCloud)[TenantCloud]]).toBe(value);
  });

  it.each<[TenantCloud, (links: (typeof microsoftLinksByCloud)[TenantCloud]) => string, string]>([
    ['gccHigh', (l) => appRegistrationPortalUrl(CLIENT, l), `https://entra.microsoft.us/#view/Microsoft_AAD_RegisteredApps/ApplicationMenuBlade/~/Authentication/appId/${CLIENT}`],
    ['commercial', (l) => appRegistrationPortalUrl(CLIENT, l), `https://entra.microsoft.com/#view/Microsoft_AAD_RegisteredApps/ApplicationMenuBlade/~/Authentication/appId/${CLIENT}`],
    ['gccHigh', (l) => appRegistrationPortalUrl('a/b#c', l), 'https://entra.microsoft.us/#view/Microsoft_AAD_RegisteredApps/ApplicationMenuBlade/~/Authentication/appId/a%2Fb%23c'],
    ['gccHigh', (l) => adminConsentUrl('democorp.onmicrosoft.us', CLIENT, l), `https://login.microsoftonline.us/democorp.onmicrosoft.us/adminconsent?client_id=${CLIENT}`],
    ['commercial', (l) => adminConsentUrl('', 'a&b', l), 'https://login.microsoftonline.com/organizations/adminconsent?client_id=a%26b'],
    ['gccHigh', (l) => intunePolicyListUrl('configuration', l), 'https://intune.microsoft.us/#view/Microsoft_Intune_DeviceSettings/DevicesMenu/~/configuration'],
    ['commercial', (l) => intunePolicyListUrl('compliance', l), 'https://intune.microsoft.com/#view/Microsoft_Intune_DeviceSettings/DevicesMenu/~/compliance'],
    ['gccHigh', (l) => defenderAlertUrl('da63/7', l), 'https://security.microsoft.us/alerts/da63%2F7'],
    ['commercial', (l) => conditionalAccessUrl(l), 'https://entra.microsoft.com/#view/Microsoft_AAD_ConditionalAccess/ConditionalAccessBlade/~/Policies'],
    ['gccHigh', (l) => sharePointAdminUrl('democorp', l), 'https://democorp-admin.sharepoint.us'],
    ['commercial', (l) => sharePointAdminUrl('contoso', l), 'https://contoso-admin.sharepoint.com'],
  ])('%s: builds %s', (cloud, build, url) => {
    expect(build(microsoftLinksByCloud[cloud])).toBe(url);
  });

  it('keeps every address of a cloud on that cloud, and every address real', () => {
    const addresses = (cloud: TenantCloud) =>
      Object.entries(microsoftLinksByCloud[cloud])
        .filter(([key]) => !['cloud', 'intuneHost', 'initialDomain', 'sharePointDomain'].includes(key))
        .map(([, value]) => new URL(value));
    // The government device login is the one page on a .com host, under a path of its own.
    const governmentOnly = (url: URL) => url.hostname.endsWith('.us') || url.pathname.endsWith('us');
    for (const url of addresses('gccHigh')) expect(governmentOnly(url), url.href).toBe(true);
    for (const url of [...addresses('commercial'), ...addresses('gccHigh'), ...Object.values(microsoftDocs).map((d) => new URL(d))]) {
      expect(url.protocol).toBe('https:');
      expect(url.hostname).not.toMatch(/example|rizovor/);
    }
    for (const url of addresses('commercial')) expect(governmentOnly(url), url.href).toBe(false);
  });
});

describe('the cloud setting', () => {
  it.each([
    ['commercial', 'commercial'],
    ['gccHigh', 'gccHigh'],
    ['', 'gccHigh'],
    [undefined, 'gccHigh'],
    ['Commercial', 'gccHigh'],
  ])('%j reads as %s', (setting, cloud) => {
    expect(tenantCloudOf(setting)).toBe(cloud);
  });

  it('is government by default, the cloud the product serves', () => {
    expect(microsoftLinks).toBe(microsoftLinksByCloud.gccHigh);
  });
});
