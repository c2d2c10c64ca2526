import type { DemoRole } from '../seed/users';

export interface HandlerContext {
  params: string[];
  body?: unknown;
  role: DemoRole;
  query: URLSearchParams;
}

export interface Envelope {
  status: number;
  data: unknown;
}

export type Handler = (ctx: HandlerContext) => unknown;

export interface DemoRoute {
  method: 'GET' | 'POST';
  /** Pattern source as written in the table, without anchors. */
  path: string;
  pattern: RegExp;
  handler: Handler;
}

export function route(method: DemoRoute['method'], path: string, handler: Handler): DemoRoute {
  return { method, path, pattern: new RegExp(`^${path}$`), handler };
}

export const get = (path: string, handler: Handler) => route('GET', path, handler);
export const post = (path: string, handler: Handler) => route('POST', path, handler);

export function isEnvelope(value: unknown): value is Envelope {
  return typeof value === 'object' && value !== null && !Array.isArray(value) && 'status' in value && 'data' in value;
}

/** URL-decodes a captured path segment; malformed percent-encoding throws and rejects that request. */
export const segment = (value: string) => decodeURIComponent(value);

export const ok = () => ({ ok: true });
export const demoAck = () => ({ ok: true, demo: true });
