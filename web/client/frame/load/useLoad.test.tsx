import { act, renderHook, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { ApiError } from '../api';
import { useLoad } from './useLoad';

function deferred<T>() {
  let resolve!: (v: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

describe('useLoad', () => {
  it('loads when shown and reports the failure message', async () => {
    const loader = vi.fn().mockResolvedValueOnce([1]).mockRejectedValueOnce(new ApiError(500, { error: 'Database locked' }));
    const { result } = renderHook(() => useLoad(loader));
    expect(result.current.loading).toBe(true);
    await waitFor(() => expect(result.current.data).toEqual([1]));
    expect(result.current.loading).toBe(false);
    await act(() => result.current.reload());
    expect(result.current.error).toBe('Database locked');
    expect(result.current.data).toEqual([1]);
  });

  it('reloads silently after a change, and keeps a failed change in error without reloading', async () => {
    const loader = vi.fn().mockResolvedValue('x');
    const { result } = renderHook(() => useLoad(loader));
    await waitFor(() => expect(result.current.loading).toBe(false));
    let ok = false;
    await act(async () => {
      ok = await result.current.change(() => Promise.resolve());
    });
    expect(ok).toBe(true);
    expect(loader).toHaveBeenCalledTimes(2);
    await act(async () => {
      ok = await result.current.change(() => Promise.reject(new Error('Denied')));
    });
    expect(ok).toBe(false);
    expect(result.current.error).toBe('Denied');
    expect(loader).toHaveBeenCalledTimes(2);
  });

  it('keeps the newest answer when an older one arrives late', async () => {
    const first = deferred<string>();
    const second = deferred<string>();
    const loader = vi.fn().mockReturnValueOnce(first.promise).mockReturnValueOnce(second.promise);
    const { result, rerender } = renderHook(({ id }) => useLoad(() => loader(id), [id]), { initialProps: { id: 1 } });
    rerender({ id: 2 });
    await act(async () => second.resolve('two'));
    await act(async () => first.resolve('one'));
    expect(result.current.data).toBe('two');
  });
});
