// The page's side of the shell bridge. Each request gets one reply; a refusal rejects with the
// shell's error value exactly as given (for commands, the text to show).
import type { BridgeEventName, BridgeEventPayloads } from './events';
import {
  replyEventName,
  requestEventName,
  shellEventName,
  type BridgeEventMessage,
  type BridgeReply,
  type BridgeRequest,
  type BridgeRequestBody,
} from './protocol';

type Pending = { resolve: (value: unknown) => void; reject: (error: unknown) => void };

let nextId = 1;
let attachedTo: Document | null = null;
const pending = new Map<number, Pending>();
const handlers = new Map<string, Set<(payload: unknown) => void>>();

function parseDetail(event: Event): unknown {
  const detail = (event as CustomEvent<unknown>).detail;
  if (typeof detail !== 'string') return undefined;
  try {
    return JSON.parse(detail);
  } catch {
    return undefined;
  }
}

function onReply(event: Event): void {
  const reply = parseDetail(event) as Partial<BridgeReply> | undefined;
  if (!reply || typeof reply.id !== 'number') return;
  const waiting = pending.get(reply.id);
  if (!waiting) return;
  pending.delete(reply.id);
  if (reply.ok === true) waiting.resolve((reply as { value?: unknown }).value ?? null);
  else waiting.reject((reply as { error?: unknown }).error);
}

function onShellEvent(event: Event): void {
  const message = parseDetail(event) as Partial<BridgeEventMessage> | undefined;
  if (!message || typeof message.event !== 'string') return;
  for (const handler of [...(handlers.get(message.event) ?? [])]) {
    try {
      handler(message.payload ?? null);
    } catch (error) {
      console.error(error);
    }
  }
}

function attach(): void {
  if (attachedTo === document) return;
  attachedTo = document;
  document.addEventListener(replyEventName, onReply);
  document.addEventListener(shellEventName, onShellEvent);
}

function request(body: BridgeRequestBody): Promise<unknown> {
  attach();
  const id = nextId++;
  const message = { ...body, id } as BridgeRequest;
  return new Promise((resolve, reject) => {
    pending.set(id, { resolve, reject });
    document.dispatchEvent(new CustomEvent(requestEventName, { detail: JSON.stringify(message) }));
  });
}

/** Runs a shell command; resolves with its JSON value, rejects with its error text. */
export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  return request({ kind: 'invoke', command, args }) as Promise<T>;
}

/** The program's version, such as "1.0.42". */
export async function getVersion(): Promise<string> {
  const value = await request({ kind: 'version' });
  if (typeof value !== 'string') throw new Error('The shell reported no version.');
  return value;
}

/**
 * Subscribes to a shell event. Resolves with the function that ends this subscription once the
 * shell has accepted it; rejects with the shell's refusal.
 */
export async function listen<E extends BridgeEventName>(
  event: E,
  handler: (payload: BridgeEventPayloads[E]) => void,
): Promise<() => void> {
  const own = (payload: unknown) => handler(payload as BridgeEventPayloads[E]);
  let set = handlers.get(event);
  if (!set) handlers.set(event, (set = new Set()));
  set.add(own);
  const forget = (): boolean => {
    set.delete(own);
    if (set.size > 0) return false;
    handlers.delete(event);
    return true;
  };
  try {
    await request({ kind: 'listen', event });
  } catch (error) {
    forget();
    throw error;
  }
  let done = false;
  return () => {
    if (done) return;
    done = true;
    // The shell keeps one subscription per event, so only the last local handler ends it.
    if (forget()) request({ kind: 'unlisten', event }).catch(() => undefined);
  };
}

/** Sends an event to the shell. */
export async function emit<E extends BridgeEventName>(event: E, payload: BridgeEventPayloads[E]): Promise<void> {
  await request({ kind: 'emit', event, payload });
}

/** Asks the shell to restart the program. The shell refuses this for pages. */
export async function relaunch(): Promise<void> {
  await request({ kind: 'relaunch' });
}
