// Microsoft's portals, sign-in pages and documentation. A tenant lives in one cloud and the portals
// and sign-in hosts differ between them; the documentation is the same for both.
export type TenantCloud = 'gccHigh' | 'commercial';

export interface MicrosoftLinks {
  cloud: TenantCloud;
  /** Where a device-code sign-in is completed. */
  deviceLogin: string;
  /** The sign-in host: admin consent and other interactive sign-ins. */
  signIn: string;
  azurePortal: string;
  entraPortal: string;
  intunePortal: string;
  /** The Intune portal's host alone, as the notes name it. */
  intuneHost: string;
  defenderPortal: string;
  exchangeAdmin: string;
  /** SharePoint sites and their admin centre live under the tenant's name on this domain. */
  sharePointDomain: string;
  purviewPortal: string;
  /** The wildcard form of a tenant's Microsoft-assigned initial domain. */
  initialDomain: string;
}

export const microsoftLinksByCloud: Readonly<Record<TenantCloud, MicrosoftLinks>> = {
  gccHigh: {
    cloud: 'gccHigh',
    deviceLogin: 'https://microsoft.com/deviceloginus',
    signIn: 'https://login.microsoftonline.us',
    azurePortal: 'https://portal.azure.us',
    entraPortal: 'https://entra.microsoft.us',
    intunePortal: 'https://intune.microsoft.us',
    intuneHost: 'intune.microsoft.us',
    defenderPortal: 'https://security.microsoft.us',
    exchangeAdmin: 'https://admin.exchange.office365.us',
    sharePointDomain: 'sharepoint.us',
    purviewPortal: 'https://compliance.microsoft.us',
    initialDomain: '*.onmicrosoft.us',
  },
  commercial: {
    cloud: 'commercial',
    deviceLogin: 'https://microsoft.com/devicelogin',
    signIn: 'https://login.microsoftonline.com',
    azurePortal: 'https://portal.azure.com',
    entraPortal: 'https://entra.microsoft.com',
    intunePortal: 'https://intune.microsoft.com',
    intuneHost: 'intune.microsoft.com',
    defenderPortal: 'https://security.microsoft.com',
    exchangeAdmin: 'https://admin.exchange.microsoft.com',
    sharePointDomain: 'sharepoint.com',
    purviewPortal: 'https://purview.microsoft.com',
    initialDomain: '*.onmicrosoft.com',
  },
};

/** Reads the cloud setting; anything unknown means the government cloud this product is built for. */
export function tenantCloudOf(setting: string | undefined): TenantCloud {
  return setting === 'commercial' ? 'commercial' : 'gccHigh';
}

/** The links of the tenant's cloud, fixed when the pages are built. */
export const microsoftLinks: MicrosoftLinks = microsoftLinksByCloud[tenantCloudOf(__RIZOVOR_TENANT_CLOUD__)];

const LEARN = 'https://learn.microsoft.com';

/** Documentation pages, the same whatever the cloud. */
export const microsoftDocs = {
  intunePolicyTroubleshooting: `${LEARN}/troubleshoot/mem/intune/device-configuration/troubleshoot-policies-in-microsoft-intune`,
  policyCsp: `${LEARN}/windows/client-management/mdm/policy-configuration-service-provider`,
  settingsCatalog: `${LEARN}/mem/intune/configuration/settings-catalog`,
} as const;

export function appRegistrationPortalUrl(clientId: string, links: MicrosoftLinks = microsoftLinks): string {
  return `${links.entraPortal}/#view/Microsoft_AAD_RegisteredApps/ApplicationMenuBlade/~/Authentication/appId/${encodeURIComponent(clientId)}`;
}

/** Microsoft's tenant-wide admin-consent page for one app registration. */
export function adminConsentUrl(tenant: string, clientId: string, links: MicrosoftLinks = microsoftLinks): string {
  const query = new URLSearchParams({ client_id: clientId });
  return `${links.signIn}/${encodeURIComponent(tenant || 'organizations')}/adminconsent?${query}`;
}

/** The Intune portal's list of device policies of one kind. */
export function intunePolicyListUrl(section: 'configuration' | 'compliance', links: MicrosoftLinks = microsoftLinks): string {
  return `${links.intunePortal}/#view/Microsoft_Intune_DeviceSettings/DevicesMenu/~/${section}`;
}

export function defenderAlertUrl(alertId: string, links: MicrosoftLinks = microsoftLinks): string {
  return `${links.defenderPortal}/alerts/${encodeURIComponent(alertId)}`;
}

/** The Entra admin center's Conditional Access policies. */
export function conditionalAccessUrl(links: MicrosoftLinks = microsoftLinks): string {
  return `${links.entraPortal}/#view/Microsoft_AAD_ConditionalAccess/ConditionalAccessBlade/~/Policies`;
}

/** The SharePoint admin centre of a tenant, named by the first label of its initial domain. */
export function sharePointAdminUrl(tenantName: string, links: MicrosoftLinks = microsoftLinks): string {
  return `https://${tenantName}-admin.${links.sharePointDomain}`;
}
