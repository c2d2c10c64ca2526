import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { buildDefines } from './build-settings.ts';
import { rendererAliases } from './renderer-aliases.ts';

const folders = ['bridge', 'setup', 'demo', 'client', 'shared'];

// A component test (*.test.tsx) gets a document; a logic test (*.test.ts) runs in plain node, which
// starts in a fraction of jsdom's time. A logic test that needs the browser's globals says so on its
// first line with `// @vitest-environment jsdom` (the lint rule tests/environment asks for it).
export default defineConfig({
  define: buildDefines,
  resolve: {
    alias: [
      // Ahead of the table's own entry for React's test utilities.
      { find: /^react-dom\/test-utils$/, replacement: fileURLToPath(new URL('./renderer-act.ts', import.meta.url)) },
      ...rendererAliases,
      // Testing Library's main file is CommonJS, whose require() Node answers with React itself; its
      // module build goes through the table above.
      {
        find: /^@testing-library\/react$/,
        replacement: fileURLToPath(new URL('./node_modules/@testing-library/react/dist/@testing-library/react.esm.js', import.meta.url)),
      },
    ],
  },
  plugins: [react()],
  test: {
    setupFiles: ['./vitest.setup.ts'],
    // Node would load these libraries' own copies of React, past the renderer table: Vitest transforms
    // them instead, so they render with the renderer of the components under test. The renderer too: left
    // to Node, its files would meet one copy of its core and our modules another, and what we set on the
    // core at start (the effects' scheduling) would reach a copy that renders nothing.
    server: { deps: { inline: [/@testing-library[\\/]react/, /@tanstack[\\/]react-/, /[\\/]\.vite[\\/]/, /[\\/]preact[\\/]/] } },
    // The rest goes through a bundle step whose import of React the line above sends through the table:
    // CommonJS that reaches React through require() (the table's store helper, the icons' Node build),
    // and the router, whose own import of React meets the table in no other way we found.
    deps: {
      optimizer: {
        client: {
          enabled: true,
          include: ['use-sync-external-store/shim/with-selector', 'lucide-react', 'react-router-dom'],
          // Only the router's data-router pieces, which the pages do not use, reach for React's DOM package:
          // left outside, no second copy of the renderer rides in the bundle.
          rolldownOptions: { external: ['react-dom'] },
        },
      },
    },
    restoreMocks: true,
    // A ceiling, not a pace: jsdom tests that open dialogs run several times slower on a busy 2-core machine.
    testTimeout: 30_000,
    // Vitest keeps a core for itself by default, which on a 2-core machine runs one file at a time;
    // its own share of the work (transforming each module once) is small beside the test files'.
    maxWorkers: '100%',
    // A worker keeps its environment from one test file to the next instead of starting a process and a
    // document for each: that start was most of the run's time. The setup file gives every file fresh
    // modules of its own, real timers, empty storage and an empty document.
    isolate: false,
    projects: [
      { extends: true, test: { name: 'logic', environment: 'node', include: folders.map((folder) => `${folder}/**/*.test.ts`) } },
      { extends: true, test: { name: 'components', environment: 'jsdom', include: ['*.test.tsx', ...folders.map((folder) => `${folder}/**/*.test.tsx`)] } },
    ],
  },
});
