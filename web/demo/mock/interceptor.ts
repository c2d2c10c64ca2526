import type { DemoRole } from '../seed/users';
import { demoAck, isEnvelope, type DemoRoute } from './route';

export const MARKDOWN_PATH = '/api/docs/inheritance-matrix';

export type FetchLike = (input: RequestInfo | URL, init?: RequestInit) => Promise<Response>;

interface InterceptorOptions {
  routes: readonly DemoRoute[];
  realFetch: FetchLike;
  readRole: () => DemoRole;
  /** Base that relative targets resolve against: the page's address. */
  base: () => string;
}

function targetText(input: RequestInfo | URL): string {
  if (typeof input === 'string') return input;
  if (input instanceof URL) return input.href;
  return input.url;
}

function parseBody(body: BodyInit | null | undefined): unknown {
  if (body === undefined || body === null) return undefined;
  if (typeof body !== 'string') return body;
  try {
    return JSON.parse(body);
  } catch {
    return body;
  }
}

/** A drop-in for `fetch` that answers every /api/ request from the route table. */
export function createInterceptor({ routes, realFetch, readRole, base }: InterceptorOptions): FetchLike {
  return async (input, init) => {
    let url: URL;
    try {
      url = new URL(targetText(input), base());
    } catch {
      return realFetch(input, init);
    }
    if (!url.pathname.startsWith('/api/')) return realFetch(input, init);

    const method = (init?.method ?? 'GET').toUpperCase();
    const body = parseBody(init?.body);
    let result: unknown;
    for (const row of routes) {
      if (row.method !== method) continue;
      const match = row.pattern.exec(url.pathname);
      if (!match) continue;
      result = row.handler({ params: match.slice(1), body, role: readRole(), query: url.searchParams });
      break;
    }

    let status = 200;
    let payload: unknown = result ?? (method === 'GET' ? [] : demoAck());
    if (isEnvelope(payload)) {
      status = payload.status;
      payload = payload.data;
    }
    if (url.pathname === MARKDOWN_PATH) {
      return new Response(String(payload), { status, headers: { 'Content-Type': 'text/markdown; charset=utf-8' } });
    }
    return new Response(JSON.stringify(payload), { status, headers: { 'Content-Type': 'application/json' } });
  };
}
