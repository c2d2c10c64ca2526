export interface ConnectorUrl {
  url: string;
  valid: boolean;
}

// The address employees' shortcuts will open: trimmed, without trailing slashes, and an http or
// https address with a host; anything else keeps the download link inert.
export function connectorUrl(input: string): ConnectorUrl {
  const url = input.trim().replace(/\/+$/, '');
  if (!/^https?:\/\/./.test(url)) return { url, valid: false };
  try {
    return { url, valid: new URL(url).hostname !== '' };
  } catch {
    return { url, valid: false };
  }
}

// The field starts from this install's own address, unless that is one only this machine can open:
// the note under the field forbids exactly that, so it starts empty instead.
export function suggestedConnectorUrl(base: string): string {
  try {
    const host = new URL(base).hostname.toLowerCase();
    const loopback = host === 'localhost' || host.endsWith('.localhost') || host.startsWith('127.') || host === '[::1]' || host === '0.0.0.0';
    return loopback ? '' : base;
  } catch {
    return base;
  }
}
