export type QueryValue = string | number | boolean | null | undefined;

// One encoded path segment.
export function seg(value: string | number): string {
  return encodeURIComponent(String(value));
}

// "?a=1&b=x%20y" from the given values in order; missing values are left out, "" when none remain.
export function query(params: Record<string, QueryValue>): string {
  const parts = Object.entries(params)
    .filter(([, v]) => v !== undefined && v !== null)
    .map(([k, v]) => `${encodeURIComponent(k)}=${encodeURIComponent(String(v))}`);
  return parts.length ? `?${parts.join('&')}` : '';
}
