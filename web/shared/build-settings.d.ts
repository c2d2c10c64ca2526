declare const __RIZOVOR_VERSION__: string;
declare const __RIZOVOR_VENDOR_SITE__: string;
declare const __RIZOVOR_UPDATE_HOST__: string;
declare const __RIZOVOR_PLATFORM_KEY__: string;
declare const __RIZOVOR_SUPPORT_EMAIL__: string;
declare const __RIZOVOR_TENANT_CLOUD__: string;
