// Asks the vendor's update endpoint directly, for when the signed updater offers nothing.

/** A hung endpoint must not leave the panel checking for ever. */
export const fallbackLimitMs = 10_000;

function origin(hostOrSite: string): string {
  const base = /^https?:\/\//i.test(hostOrSite) ? hostOrSite : 'https://' + hostOrSite;
  return base.replace(/\/+$/, '');
}

export function fallbackCheckUrl(current: string): string {
  return (
    origin(__RIZOVOR_UPDATE_HOST__) +
    '/api/desktop/update?platform=' +
    encodeURIComponent(__RIZOVOR_PLATFORM_KEY__) +
    '&current=' +
    encodeURIComponent(current)
  );
}

export function downloadPageUrl(): string {
  return origin(__RIZOVOR_VENDOR_SITE__) + '/download';
}

/** The version the endpoint offers, or null for anything but a 200 answer with a version. */
export async function fetchOfferedVersion(
  current: string,
  fetchImpl: typeof fetch = fetch,
  limitMs: number = fallbackLimitMs,
): Promise<string | null> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), limitMs);
  try {
    const response = await fetchImpl(fallbackCheckUrl(current), { cache: 'no-store', signal: controller.signal });
    if (response.status !== 200) return null;
    const body: unknown = await response.json();
    const version = body && typeof body === 'object' ? (body as { version?: unknown }).version : undefined;
    return typeof version === 'string' && version !== '' ? version : null;
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}
