import { createHash } from 'node:crypto';
import { fileURLToPath } from 'node:url';

// The built page store (shell/assets) served over HTTP, on a port derived from the checkout's path
// so that checkouts running their browser tests side by side do not test each other's build.
const checkout = fileURLToPath(new URL('../../..', import.meta.url));
const port = 10000 + (parseInt(createHash('sha256').update(`page-store:${checkout}`).digest('hex').slice(0, 6), 16) % 10000);

export const pageStoreServer = {
  port,
  url: `http://127.0.0.1:${port}`,
  command: `node e2e/support/serve-static.mjs ../shell/assets ${port}`,
};
