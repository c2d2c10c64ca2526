import { apiBaseUrl, storedToken } from './base';

// Built addresses open in a new window that cannot reach back into this one.
export function openInNewWindow(url: string): void {
  window.open(url, '_blank', 'noopener,noreferrer');
}

// A download address from the server with the session token appended; a path is taken as the server's.
export function withToken(url: string): string {
  const absolute = url.startsWith('/') ? `${apiBaseUrl()}${url}` : url;
  return `${absolute}&token=${storedToken()}`;
}
