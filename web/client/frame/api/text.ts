import { apiAddress, authHeaders } from './base';

// GET a text body with the session header; a non-2xx status fails with `failurePrefix` + status.
export async function fetchText(path: string, failurePrefix = 'HTTP '): Promise<string> {
  const response = await fetch(apiAddress(path), { headers: authHeaders() });
  if (!response.ok) throw new Error(`${failurePrefix}${response.status}`);
  return response.text();
}
