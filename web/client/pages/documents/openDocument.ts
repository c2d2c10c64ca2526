import { apiBaseUrl, storedToken } from '../../frame';

// Built addresses carry the session token, and the new window gets no handle back to the client.
export function withToken(address: string): string {
  return `${address}&token=${storedToken()}`;
}

export function openDocument(address: string): void {
  window.open(address, '_blank', 'noopener,noreferrer');
}

// The server answers a path on itself; it is resolved against the server, not the page, so that a
// client pointed at another server opens the file there. Other schemes are not opened.
export function serverAddress(downloadUrl: unknown): string | null {
  if (typeof downloadUrl !== 'string' || downloadUrl === '') return null;
  if (/^https?:\/\//i.test(downloadUrl)) return downloadUrl;
  if (downloadUrl.startsWith('/') && !downloadUrl.startsWith('//')) return `${apiBaseUrl()}${downloadUrl}`;
  return null;
}
