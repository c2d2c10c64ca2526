// The device-code sign-in that links an Entra account: where to send the user, and the poll that waits for them.

import { microsoftLinks } from '../../frame';

// Microsoft's device-login page of the tenant's cloud, when the server names none.
export const defaultVerificationUri = microsoftLinks.deviceLogin;
export const POLL_INTERVAL_MS = 3000;

// The server names the sign-in page; only an https address is offered as a link.
export function verificationUri(uri: string | null | undefined): string {
  if (!uri) return defaultVerificationUri;
  try {
    return new URL(uri).protocol === 'https:' ? uri : defaultVerificationUri;
  } catch {
    return defaultVerificationUri;
  }
}

export interface DeviceCodeAnswer {
  status?: string | null;
  error?: string | null;
}

export type PollOutcome = { kind: 'complete' } | { kind: 'error'; message: string } | { kind: 'waiting' };

export function pollOutcome(answer: DeviceCodeAnswer | null | undefined): PollOutcome {
  if (answer?.status === 'complete') return { kind: 'complete' };
  if (answer?.status === 'error') return { kind: 'error', message: answer.error || 'Link failed' };
  return { kind: 'waiting' };
}

// Asks every interval until the sign-in completes or fails; a failed ask is ignored. The next ask is timed from
// the end of the previous one, so a slow server never has two asks open. Returns the stop.
export function pollDeviceCode(
  check: () => Promise<DeviceCodeAnswer>,
  onEnd: (outcome: Exclude<PollOutcome, { kind: 'waiting' }>) => void,
  intervalMs = POLL_INTERVAL_MS,
): () => void {
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const schedule = () => {
    timer = setTimeout(() => void ask(), intervalMs);
  };
  const ask = async () => {
    let outcome: PollOutcome = { kind: 'waiting' };
    try {
      outcome = pollOutcome(await check());
    } catch {
      // A single failed ask does not end the sign-in.
    }
    if (stopped) return;
    if (outcome.kind === 'waiting') schedule();
    else {
      stopped = true;
      onEnd(outcome);
    }
  };
  schedule();
  return () => {
    stopped = true;
    if (timer !== undefined) clearTimeout(timer);
  };
}
