import { defineConfig } from '@playwright/test';
import { clientServer } from './e2e/support/clientServer';
import { pageStoreServer } from './e2e/support/pageStoreServer';

// Debian's chromium only: no browser is ever downloaded. Its headless shell renders with the same engine and
// takes about half the processor time of the full browser run headless, which the suite's length is made of.
export default defineConfig({
  testDir: './e2e',
  // Generous limits: a loaded 2-core machine is slow, and a limit is no race.
  timeout: 60_000,
  expect: { timeout: 10_000 },
  // One browser per core; every test opens its own page, so the tests of one file spread over both
  // workers and a long file does not run on alone at the end.
  workers: 2,
  fullyParallel: true,
  // A flaky test shows as red rather than passing on a second try.
  retries: 0,
  reporter: [['list']],
  webServer: [
    {
      // The built page store (connect page at "/", demo under /demo/), served like the desktop serves it.
      command: pageStoreServer.command,
      url: `${pageStoreServer.url}/demo/index.html`,
      reuseExistingServer: !process.env.CI,
    },
    {
      // Serves the built client (run the page build first) and stands in for the compliance server.
      command: `node e2e/support/client-server.mjs ${clientServer.port} ${clientServer.otherPort}`,
      url: `${clientServer.url}/api/public/config`,
      reuseExistingServer: false,
    },
  ],
  use: {
    baseURL: `${pageStoreServer.url}/`,
    headless: true,
    launchOptions: {
      executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium-headless-shell',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
  },
});
