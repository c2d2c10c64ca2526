import { render, screen } from '@testing-library/react';
import { useEffect, useState } from 'react';
import { afterEach, expect, it, vi } from 'vitest';

afterEach(() => vi.useRealTimers());

function Counter({ onEffect }: { onEffect: (count: number) => void }) {
  const [count, setCount] = useState(0);
  useEffect(() => onEffect(count), [count, onEffect]);
  return (
    <button type="button" onClick={() => setCount((value) => value + 1)}>
      {count}
    </button>
  );
}

// A paused page clock holds timers and animation frames alike, as a hidden window holds the frames.
it("runs the effects of an update outside the test's act while no timer or frame comes", async () => {
  let ran: () => void = () => undefined;
  const effectRan = new Promise<string>((resolve) => (ran = () => resolve('ran')));
  render(<Counter onEffect={(count) => count === 1 && ran()} />);
  const { setTimeout: realTimeout, clearTimeout: clearRealTimeout } = globalThis;
  vi.useFakeTimers({ toFake: ['setTimeout', 'setInterval', 'requestAnimationFrame'] });
  // A click the page gets straight from the document, past Testing Library's act.
  screen.getByRole('button').click();
  let ceiling: ReturnType<typeof setTimeout> | undefined;
  const gaveUp = new Promise<string>((resolve) => (ceiling = realTimeout(() => resolve('still waiting'), 5_000)));
  expect(await Promise.race([effectRan, gaveUp])).toBe('ran');
  clearRealTimeout(ceiling);
});
