import { options } from 'preact';

export { createRoot, hydrateRoot } from 'preact/compat/client';

// Effects run from a message task queued behind the render, as React runs them. The renderer's own wait
// is for the next animation frame, raced with a timer: a hidden window paints no frames and a paused page
// clock holds both, so effects (and the subscriptions and loads they start) would wait with them.
const channel = new MessageChannel();
let waiting: (() => void)[] = [];
channel.port1.onmessage = () => {
  const due = waiting;
  waiting = [];
  for (const run of due) run();
};
options.requestAnimationFrame = (callback) => {
  if (waiting.push(callback) === 1) channel.port2.postMessage(null);
};
