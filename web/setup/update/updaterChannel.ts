// Drives the shell's updater through its events: one check, or one install.
import { emit, listen } from '../../bridge/client';
import { bridgeEvents, type UpdaterDownloadProgressPayload } from '../../bridge/events';

/** The updater answers within its own network limits; this only guards against a silent shell. */
export const updaterCheckLimitMs = 45_000;
export const updaterCheckTimeoutMessage = 'The update check did not finish in time.';

export type UpdaterCheckResult =
  | { kind: 'available'; version: string; body: string; date: string }
  | { kind: 'up_to_date' };

type Subscription = () => Promise<() => void>;

/** Subscribes to every event first, so no answer can slip past before the request goes out. */
async function subscribeAll(subscriptions: Subscription[]): Promise<() => void> {
  const results = await Promise.allSettled(subscriptions.map((subscribe) => subscribe()));
  const stops = results.flatMap((result) => (result.status === 'fulfilled' ? [result.value] : []));
  const stopAll = () => stops.forEach((stop) => stop());
  const refused = results.find((result) => result.status === 'rejected');
  if (refused) {
    stopAll();
    throw refused.reason;
  }
  return stopAll;
}

/** Runs `start` with the subscriptions in place; settles once, then unsubscribes. */
function exchange<T>(
  subscribe: (settle: { resolve: (value: T) => void; reject: (error: unknown) => void }) => Subscription[],
  start: () => Promise<void>,
  limitMs: number | null,
): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    let settled = false;
    let stop: (() => void) | null = null;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const finish = (settleWith: () => void) => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      stop?.();
      settleWith();
    };
    const settle = {
      resolve: (value: T) => finish(() => resolve(value)),
      reject: (error: unknown) => finish(() => reject(error)),
    };
    if (limitMs !== null) timer = setTimeout(() => settle.reject(new Error(updaterCheckTimeoutMessage)), limitMs);
    subscribeAll(subscribe(settle))
      .then((stopAll) => {
        if (settled) {
          stopAll();
          return;
        }
        stop = stopAll;
        return start();
      })
      .catch(settle.reject);
  });
}

export function checkWithUpdater(limitMs: number = updaterCheckLimitMs): Promise<UpdaterCheckResult> {
  return exchange<UpdaterCheckResult>(
    ({ resolve, reject }) => [
      () =>
        listen(bridgeEvents.updaterAvailable, (offer) =>
          resolve({
            kind: 'available',
            version: typeof offer?.version === 'string' ? offer.version : '',
            body: typeof offer?.body === 'string' ? offer.body : '',
            date: typeof offer?.date === 'string' ? offer.date : '',
          }),
        ),
      () =>
        listen(bridgeEvents.updaterStatus, (notice) => {
          if (notice?.status === 'UPTODATE') resolve({ kind: 'up_to_date' });
          else if (notice?.status === 'ERROR') reject(notice.error ?? '');
        }),
    ],
    () => emit(bridgeEvents.updaterCheck, null),
    limitMs,
  );
}

/** Installs the offered update. Downloads may take long, so no time limit applies here. */
export function installWithUpdater(onProgress: (notice: UpdaterDownloadProgressPayload) => void): Promise<void> {
  return exchange<void>(
    ({ resolve, reject }) => [
      () =>
        listen(bridgeEvents.updaterStatus, (notice) => {
          if (notice?.status === 'DONE') resolve();
          else if (notice?.status === 'ERROR') reject(notice.error ?? '');
        }),
      () => listen(bridgeEvents.updaterDownloadProgress, onProgress),
    ],
    () => emit(bridgeEvents.updaterInstall, null),
    null,
  );
}
