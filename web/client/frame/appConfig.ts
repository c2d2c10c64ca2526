// The application configuration record, published on the window as `__APP_CONFIG__`.
export interface AppConfig {
  appName: string;
  companyName: string;
  serverUrl: string;
  primaryColor: string;
  accentColor: string;
  logoText: string;
  supportEmail: string;
  footerNote: string;
}

export const defaultAppConfig: AppConfig = {
  appName: 'Rizovor',
  companyName: '',
  serverUrl: '',
  primaryColor: '#1e3a5f',
  accentColor: '#2563eb',
  logoText: 'Rizovor',
  supportEmail: '',
  footerNote: '',
};

declare global {
  interface Window {
    __APP_CONFIG__?: AppConfig;
  }
}

// Nothing in this system overrides the defaults, so the record is fixed once published.
export function publishAppConfig(): AppConfig {
  if (!window.__APP_CONFIG__) window.__APP_CONFIG__ = { ...defaultAppConfig };
  return window.__APP_CONFIG__;
}

export function appConfig(): AppConfig {
  return typeof window !== 'undefined' && window.__APP_CONFIG__ ? window.__APP_CONFIG__ : defaultAppConfig;
}

export function useAppConfig(): AppConfig {
  return appConfig();
}
