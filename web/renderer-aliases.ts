import type { Alias } from 'vite';
import { fileURLToPath } from 'node:url';

// The pages are written against React's API but render with Preact's compatibility layer: the same
// components in about half the entry's bytes and a shorter start. Every page build and the component
// tests resolve React through this one table, so what the tests render is what the pages ship.
// The benches' yardstick pages build without it and stay on React.
export const rendererAliases: Alias[] = [
  { find: /^react\/jsx-runtime$/, replacement: 'preact/compat/jsx-runtime' },
  { find: /^react\/jsx-dev-runtime$/, replacement: 'preact/compat/jsx-dev-runtime' },
  // Its roots come with effects scheduled as React schedules them.
  { find: /^react-dom\/client$/, replacement: fileURLToPath(new URL('./renderer-client.ts', import.meta.url)) },
  { find: /^react(-dom)?$/, replacement: 'preact/compat' },
];
