/** Leaves the connect page for another document. */
export function navigateTo(url: string): void {
  window.location.assign(url);
}

export const demoAddress = 'demo/index.html?demo=1';
