/**
 * Normalises the demo address to "?demo=1" on the document's own path. Only the history entry
 * changes; nothing is loaded. The path stays because the page store serves the connect page at
 * "/": a reload of the demo must land on the demo again.
 */
export function rewriteDemoAddress(location: Location, history: History): void {
  try {
    const query = location.search.includes('demo=1') ? location.search : '?demo=1';
    if (query === location.search) return;
    history.replaceState(history.state, '', `${location.pathname}${query}${location.hash}`);
  } catch {
    // The client still works from the original address.
  }
}
