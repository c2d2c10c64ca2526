import { act, render, screen } from '@testing-library/react';
import { useLayoutEffect } from 'react';
import { createRoot } from 'react-dom/client';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { lazyPage } from './lazyPage';

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

const module = { TrainingPage: () => <h1>Training</h1>, Other: () => <h1>Other</h1> };

describe('lazyPage', () => {
  it('shows the loading state until the chunk arrives, then the named export', async () => {
    const chunk = deferred<typeof module>();
    const Page = lazyPage(() => chunk.promise, 'TrainingPage');
    render(<Page />);
    expect(screen.getByText('Loading...')).toBeInTheDocument();
    await act(async () => chunk.resolve(module));
    expect(screen.getByRole('heading', { name: 'Training' })).toBeInTheDocument();
    expect(screen.queryByText('Loading...')).toBeNull();
  });

  it('shows a failed chunk with "Retry", which loads it again; later visits reuse the loaded page', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const load = vi.fn().mockRejectedValueOnce(new TypeError('Failed to fetch dynamically imported module')).mockResolvedValue(module);
    const Page = lazyPage(load, 'TrainingPage');
    const first = render(<Page />);
    expect(await screen.findByRole('alert')).toHaveTextContent('This page could not be loaded. Failed to fetch dynamically imported module');

    await userEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('heading', { name: 'Training' })).toBeInTheDocument();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(load).toHaveBeenCalledTimes(2);

    first.unmount();
    render(<Page />);
    expect(screen.getByRole('heading', { name: 'Training' })).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
  });

  it('keeps offering "Retry" while the chunk keeps failing', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const load = vi.fn().mockRejectedValue(new Error('offline'));
    const Page = lazyPage(load, 'TrainingPage');
    render(<Page />);
    await userEvent.click(await screen.findByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('offline');
    expect(screen.getByRole('button', { name: 'Retry' })).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
  });

  it('draws a preloaded page in the first render, without the loading state', async () => {
    const load = vi.fn().mockResolvedValue(module);
    const Page = lazyPage(load, 'TrainingPage');
    Page.preload();
    await act(async () => {});
    render(<Page />);
    expect(screen.getByRole('heading', { name: 'Training' })).toBeInTheDocument();
    expect(screen.queryByText('Loading...')).toBeNull();
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('catches a page that throws while rendering instead of blanking the frame', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const Broken = () => {
      throw new Error('bad answer');
    };
    const Page = lazyPage(() => Promise.resolve({ BrokenPage: Broken }), 'BrokenPage');
    render(<Page />);
    expect(await screen.findByRole('alert')).toHaveTextContent('This page could not be loaded. bad answer');
  });
});

describe('lazyPage outside act', () => {
  it('draws the page when its chunk arrives after the first render but before that render’s effects', async () => {
    const actEnvironment = globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean };
    const before = actEnvironment.IS_REACT_ACT_ENVIRONMENT;
    actEnvironment.IS_REACT_ACT_ENVIRONMENT = false;
    const host = document.createElement('div');
    document.body.append(host);
    const root = createRoot(host);
    try {
      const chunk = deferred<typeof module>();
      const Page = lazyPage(() => chunk.promise, 'TrainingPage');
      // Layout effects run with the commit, before the passive effects that wait for the chunk.
      const ArriveOnCommit = () => {
        useLayoutEffect(() => chunk.resolve(module), []);
        return null;
      };
      root.render(
        <>
          <Page />
          <ArriveOnCommit />
        </>,
      );
      await vi.waitFor(() => expect(host.querySelector('h1')).toHaveTextContent('Training'));
    } finally {
      root.unmount();
      host.remove();
      actEnvironment.IS_REACT_ACT_ENVIRONMENT = before;
    }
  });
});
