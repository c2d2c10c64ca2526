// Kept apart so tests can observe the reload that a 401 answer triggers.
export function reloadPage(): void {
  window.location.reload();
}
