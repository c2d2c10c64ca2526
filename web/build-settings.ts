// Build settings shared by every page bundle. Override through the environment at build time.
export const buildSettings = {
  version: process.env.RIZOVOR_VERSION ?? '1.0.42',
  vendorSite: process.env.RIZOVOR_VENDOR_SITE ?? 'https://www.rizovor.example',
  updateHost: process.env.RIZOVOR_UPDATE_HOST ?? 'updates.rizovor.example',
  platformKey: process.env.RIZOVOR_PLATFORM_KEY ?? 'linux-x86_64',
  // The vendor's support address, used when the server's configuration names none.
  supportEmail: process.env.RIZOVOR_SUPPORT_EMAIL ?? 'support@rizovor.example',
  // The Microsoft cloud of the tenants served: "gccHigh" (the default) or "commercial".
  tenantCloud: process.env.RIZOVOR_TENANT_CLOUD ?? 'gccHigh',
};

export const buildDefines = {
  __RIZOVOR_VERSION__: JSON.stringify(buildSettings.version),
  __RIZOVOR_VENDOR_SITE__: JSON.stringify(buildSettings.vendorSite),
  __RIZOVOR_UPDATE_HOST__: JSON.stringify(buildSettings.updateHost),
  __RIZOVOR_PLATFORM_KEY__: JSON.stringify(buildSettings.platformKey),
  __RIZOVOR_SUPPORT_EMAIL__: JSON.stringify(buildSettings.supportEmail),
  __RIZOVOR_TENANT_CLOUD__: JSON.stringify(buildSettings.tenantCloud),
};
