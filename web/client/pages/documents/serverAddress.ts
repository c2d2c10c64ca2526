import { apiBaseUrl } from '../../frame';

// The server answers a path on itself; it is resolved against the server, not the page, so that a
// client pointed at another server opens the file there. Other schemes are not opened.
export function serverAddress(downloadUrl: unknown): string | null {
  if (typeof downloadUrl !== 'string' || downloadUrl === '') return null;
  if (/^https?:\/\//i.test(downloadUrl)) return downloadUrl;
  if (downloadUrl.startsWith('/') && !downloadUrl.startsWith('//')) return `${apiBaseUrl()}${downloadUrl}`;
  return null;
}
