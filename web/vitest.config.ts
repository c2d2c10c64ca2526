import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { buildDefines } from './build-settings.ts';

const folders = ['bridge', 'setup', 'demo', 'client', 'shared'];

// A component test (*.test.tsx) gets a document; a logic test (*.test.ts) runs in plain node, which
// starts in a fraction of jsdom's time. A logic test that needs the browser's globals says so on its
// first line with `// @vitest-environment jsdom` (the lint rule tests/environment asks for it).
export default defineConfig({
  define: buildDefines,
  plugins: [react()],
  test: {
    setupFiles: ['./vitest.setup.ts'],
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
      { extends: true, test: { name: 'components', environment: 'jsdom', include: folders.map((folder) => `${folder}/**/*.test.tsx`) } },
    ],
  },
});
