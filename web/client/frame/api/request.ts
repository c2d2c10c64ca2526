import { apiBaseUrl, authHeaders } from './base';
import { reloadPage } from './pageReload';
import { removeStored, storageKeys } from '../storage';

export type HttpMethod = 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE';
export type JsonObject = Record<string, unknown>;

// A failed call: the server's `error`, else its `warning`, else "HTTP <status>".
export class ApiError extends Error {
  readonly status: number;
  readonly body: unknown;

  constructor(status: number, body: unknown) {
    super(apiErrorText(status, body));
    this.name = 'ApiError';
    this.status = status;
    this.body = body;
  }
}

function apiErrorText(status: number, body: unknown): string {
  if (body && typeof body === 'object') {
    const { error, warning } = body as { error?: unknown; warning?: unknown };
    if (typeof error === 'string' && error) return error;
    if (typeof warning === 'string' && warning) return warning;
  }
  return `HTTP ${status}`;
}

// The message to show for any failure a page catches.
export function errorMessage(error: unknown, fallback = 'Something went wrong'): string {
  if (error instanceof Error && error.message) return error.message;
  if (typeof error === 'string' && error) return error;
  return fallback;
}

export async function apiRequest<T = JsonObject>(method: HttpMethod, path: string, body?: unknown): Promise<T> {
  const session = authHeaders();
  const response = await fetch(`${apiBaseUrl()}/api${path}`, {
    method,
    headers: { 'Content-Type': 'application/json', ...session },
    body: body ? JSON.stringify(body) : undefined,
  });
  // A 401 ends the session; without one (a rejected sign-in) a reload would only wipe the error message.
  if (response.status === 401 && session.Authorization) {
    removeStored(storageKeys.token);
    reloadPage();
  }
  const text = await response.text();
  const parsed: unknown = text ? JSON.parse(text) : {};
  if (!response.ok) throw new ApiError(response.status, parsed);
  return parsed as T;
}
