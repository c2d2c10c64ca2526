// Wire format between the page and the shell's isolated bridge script. Every detail crosses
// worlds as a JSON string.

export const requestEventName = 'rizovor-bridge-request';
export const replyEventName = 'rizovor-bridge-reply';
export const shellEventName = 'rizovor-bridge-event';

export type BridgeRequest =
  | { id: number; kind: 'invoke'; command: string; args: Record<string, unknown> }
  | { id: number; kind: 'version' }
  | { id: number; kind: 'listen'; event: string }
  | { id: number; kind: 'unlisten'; event: string }
  | { id: number; kind: 'emit'; event: string; payload: unknown }
  | { id: number; kind: 'exit' }
  | { id: number; kind: 'relaunch' };

/** Distributes over the union so each variant keeps its own fields. */
export type BridgeRequestBody = BridgeRequest extends infer R ? (R extends BridgeRequest ? Omit<R, 'id'> : never) : never;

export type BridgeReply = { id: number; ok: true; value: unknown } | { id: number; ok: false; error: unknown };

export interface BridgeEventMessage {
  event: string;
  payload: unknown;
}
