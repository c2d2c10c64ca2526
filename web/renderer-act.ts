import { setImmediate } from 'node:timers';
import { act as flushAfter } from 'preact/test-utils';

// The component tests' act(), which Testing Library takes from React's test utilities. React's own
// waits, after an async callback, for one turn of the event loop before it flushes, so the promise
// chains the callback set going (a click's request, its answer, the state it sets) land inside it;
// the renderer's act flushes as soon as the callback's promise settles. This one waits the same turn,
// on Node's own timer, which fake clocks leave alone.
export function act(callback: () => void | Promise<void>): Promise<void> {
  return flushAfter(() => {
    const result = callback();
    if (!(result instanceof Promise)) return result;
    return result.then(() => new Promise<void>((settle) => setImmediate(settle)));
  });
}
