// A stand-in for the shell's bridge script that speaks the same DOM-event protocol. It must stay
// self-contained (no imports, no outer variables): Playwright serialises installFakeBridge into
// the page with page.addInitScript.

/** How the fake answers one request. `never` leaves it unanswered. */
export type FakeAnswer = { value: unknown; delayMs?: number } | { error: unknown; delayMs?: number } | { never: true };

/** An event the fake delivers (only if the page listens to it). */
export interface FakeEvent {
  event: string;
  payload: unknown;
  delayMs?: number;
}

export interface FakeBridgeConfig {
  /** Answer to the version query. Default "1.0.42". */
  version?: FakeAnswer;
  /** Answer per command name. Unknown commands are refused like the shell does. */
  commands?: Record<string, FakeAnswer>;
  /** Events the fake sends after the page emits the named event (e.g. a scripted updater). */
  onEmit?: Record<string, FakeEvent[]>;
  /** Event names whose listen request is refused. */
  refuseListen?: string[];
}

export interface RecordedRequest {
  id: number;
  kind: string;
  command?: string;
  args?: Record<string, unknown>;
  event?: string;
  payload?: unknown;
}

export interface FakeBridgeHandle {
  /** Every request received, in order. */
  calls: RecordedRequest[];
  /** Events the page currently listens to. */
  listening: () => string[];
  /** Sends a shell event; returns false when the page does not listen to it. */
  emit: (event: string, payload: unknown) => boolean;
  setCommand: (command: string, answer: FakeAnswer) => void;
  setVersion: (answer: FakeAnswer) => void;
  setOnEmit: (event: string, events: FakeEvent[]) => void;
  uninstall: () => void;
}

declare global {
  interface Window {
    __rizovorFakeBridge?: FakeBridgeHandle;
    /** Optional recorder a test exposes so calls survive navigations. */
    __rizovorFakeBridgeReport?: (requestJson: string) => unknown;
  }
}

export function installFakeBridge(config: FakeBridgeConfig = {}): FakeBridgeHandle {
  const processRefusal = 'process facility is not enabled';
  let version: FakeAnswer = config.version ?? { value: '1.0.42' };
  const commands: Record<string, FakeAnswer> = { ...(config.commands ?? {}) };
  const onEmit: Record<string, FakeEvent[]> = { ...(config.onEmit ?? {}) };
  const refuseListen = config.refuseListen ?? [];
  const listening = new Set<string>();
  const calls: RecordedRequest[] = [];

  const later = (delayMs: number | undefined, run: () => void) => {
    if (delayMs && delayMs > 0) setTimeout(run, delayMs);
    else Promise.resolve().then(run);
  };

  const deliver = (event: string, payload: unknown): boolean => {
    if (!listening.has(event)) return false;
    document.dispatchEvent(new CustomEvent('rizovor-bridge-event', { detail: JSON.stringify({ event, payload }) }));
    return true;
  };

  const reply = (id: number, answer: FakeAnswer) => {
    if ('never' in answer) return;
    later(answer.delayMs, () => {
      const body = 'error' in answer ? { id, ok: false, error: answer.error } : { id, ok: true, value: answer.value };
      document.dispatchEvent(new CustomEvent('rizovor-bridge-reply', { detail: JSON.stringify(body) }));
    });
  };

  const answerFor = (request: RecordedRequest): FakeAnswer => {
    switch (request.kind) {
      case 'version':
        return version;
      case 'invoke': {
        const name = String(request.command);
        return commands[name] ?? { error: 'command ' + name + ' not found' };
      }
      case 'listen':
        if (refuseListen.indexOf(String(request.event)) >= 0) return { error: 'event listening refused' };
        listening.add(String(request.event));
        return { value: null };
      case 'unlisten':
        listening.delete(String(request.event));
        return { value: null };
      case 'emit': {
        const scripted = onEmit[String(request.event)] ?? [];
        let delay = 0;
        for (const next of scripted) {
          delay += next.delayMs ?? 0;
          const at = delay;
          later(at, () => deliver(next.event, next.payload));
        }
        return { value: null };
      }
      case 'exit':
      case 'relaunch':
        return { error: processRefusal };
      default:
        return { error: 'unknown bridge request' };
    }
  };

  const onRequest = (event: Event) => {
    const detail = (event as CustomEvent<unknown>).detail;
    if (typeof detail !== 'string') return;
    let request: RecordedRequest;
    try {
      request = JSON.parse(detail);
    } catch {
      return;
    }
    calls.push(request);
    if (typeof window.__rizovorFakeBridgeReport === 'function') window.__rizovorFakeBridgeReport(detail);
    reply(request.id, answerFor(request));
  };

  document.addEventListener('rizovor-bridge-request', onRequest);

  const handle: FakeBridgeHandle = {
    calls,
    listening: () => Array.from(listening),
    emit: deliver,
    setCommand: (command, answer) => {
      commands[command] = answer;
    },
    setVersion: (answer) => {
      version = answer;
    },
    setOnEmit: (event, events) => {
      onEmit[event] = events;
    },
    uninstall: () => {
      document.removeEventListener('rizovor-bridge-request', onRequest);
      if (window.__rizovorFakeBridge === handle) delete window.__rizovorFakeBridge;
    },
  };
  window.__rizovorFakeBridge = handle;
  return handle;
}
