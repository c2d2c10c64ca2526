// Every event the pages exchange with the shell, with its payload.

export const bridgeEvents = {
  /** Shell to page: the tray's "Check for Updates". */
  manualUpdateCheck: 'manual-update-check',
  /** Page to shell: run one updater check. */
  updaterCheck: 'updater-check',
  /** Page to shell: install the update that was just offered. */
  updaterInstall: 'updater-install',
  /** Shell to pages: a signed update is offered. */
  updaterAvailable: 'updater-available',
  /** Shell to pages: progress and outcome of a check or an install. */
  updaterStatus: 'updater-status',
  /** Shell to pages: one downloaded chunk of the update package. */
  updaterDownloadProgress: 'updater-download-progress',
} as const;

export interface UpdaterAvailablePayload {
  version: string;
  date: string | null;
  body: string;
}

export type UpdaterStatus = 'PENDING' | 'DOWNLOADED' | 'DONE' | 'UPTODATE' | 'ERROR';

export interface UpdaterStatusPayload {
  status: UpdaterStatus;
  error?: string;
}

export interface UpdaterDownloadProgressPayload {
  chunkLength: number;
  contentLength: number | null;
}

export interface BridgeEventPayloads {
  'manual-update-check': null;
  'updater-check': null;
  'updater-install': null;
  'updater-available': UpdaterAvailablePayload;
  'updater-status': UpdaterStatusPayload;
  'updater-download-progress': UpdaterDownloadProgressPayload;
}

export type BridgeEventName = keyof BridgeEventPayloads;
