/** True when the query has a `demo` parameter, whatever its value (even empty). */
export function hasDemoParam(search: string): boolean {
  return new URLSearchParams(search).has('demo');
}
