import { createHash } from 'node:crypto';
import { fileURLToPath } from 'node:url';

// Ports derived from the checkout's path, so checkouts running side by side do not collide.
const checkout = fileURLToPath(new URL('../..', import.meta.url));
const base = 20000 + (parseInt(createHash('sha256').update(checkout).digest('hex').slice(0, 6), 16) % 20000);

export const clientServer = {
  port: base,
  otherPort: base + 1,
  url: `http://127.0.0.1:${base}`,
  otherUrl: `http://127.0.0.1:${base + 1}`,
};
