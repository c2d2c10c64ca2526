// The server serves the client at its root; the page store opens it as a file ("demo/index.html"),
// where only the hash can carry the route and survive a reload.
export function usesHashRouter(): boolean {
  return typeof window !== 'undefined' && window.location.pathname.endsWith('.html');
}

// The `href` a router link renders for `path`.
export function routeHref(path: string): string {
  return usesHashRouter() ? `#${path}` : path;
}
