/**
 * Moves the address to "/" so the client's router starts at its home route, keeping `demo=1`
 * in the query. Only the history entry changes; nothing is loaded.
 */
export function rewriteDemoAddress(location: Location, history: History): void {
  try {
    if (location.pathname === '/') return;
    const query = location.search.includes('demo=1') ? location.search : '?demo=1';
    history.replaceState(history.state, '', `/${query}${location.hash}`);
  } catch {
    // The client still works from the original address.
  }
}
