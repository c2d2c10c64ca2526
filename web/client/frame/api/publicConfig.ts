import { apiAddress } from './base';

// The server's public organisation data; asked without a session.
export interface PublicConfig {
  appName?: string;
  companyName?: string;
  cmmcLevel?: number | string;
  supportEmail?: string;
  version?: string;
}

export interface ProbedServer extends PublicConfig {
  appName: string;
  url: string;
}

export async function getPublicConfig(): Promise<PublicConfig> {
  const response = await fetch(apiAddress('/public/config'));
  return (await response.json()) as PublicConfig;
}

// Tests a candidate server address for connector mode; plain HTTP is fine on a local network.
export async function probeServerUrl(candidate: string): Promise<ProbedServer> {
  const url = candidate.replace(/\/+$/, '');
  if (!/^https?:\/\//i.test(url)) throw new Error('URL must start with http:// or https://');
  const response = await fetch(`${url}/api/public/config`);
  if (!response.ok) throw new Error(`Server responded ${response.status} - is this a Rizovor install?`);
  const config = (await response.json()) as PublicConfig;
  if (!config || typeof config !== 'object' || !config.appName) {
    throw new Error('Response is not from a Rizovor server (missing appName).');
  }
  return { ...config, appName: config.appName, url };
}
