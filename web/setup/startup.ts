// Where a configured start sends the window: the stored server, told which desktop version opened it.
export function configuredServerAddress(stored: string, version: string): string {
  if (version === '') return stored;
  const separator = stored.includes('?') ? '&' : '?';
  return stored + separator + 'rizovor_desktop=' + encodeURIComponent(version);
}

export function storedServerUrl(config: unknown): string | null {
  if (!config || typeof config !== 'object') return null;
  const url = (config as { serverUrl?: unknown }).serverUrl;
  return typeof url === 'string' && url !== '' ? url : null;
}
