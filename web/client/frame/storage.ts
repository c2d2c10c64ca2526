// Browser storage keys the frame owns. All values are text.
export const storageKeys = {
  token: 'token',
  serverUrl: 'rizovor.serverUrl',
  lastUsername: 'rizovor.lastUsername',
  sidebarTourCompleted: 'rizovor.sidebarTour.completed',
  desktopVersion: 'rizovor.desktopVersion',
} as const;

export type StorageKey = (typeof storageKeys)[keyof typeof storageKeys];

// Storage can be absent or throw (private modes, sandboxed frames); reads then see nothing.
export function readStored(key: StorageKey): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeStored(key: StorageKey, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // A full or blocked storage only loses the remembered value.
  }
}

export function removeStored(key: StorageKey): void {
  try {
    window.localStorage.removeItem(key);
  } catch {
    // Nothing stored means nothing to remove.
  }
}
