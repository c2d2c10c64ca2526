import { afterEach, describe, expect, it, vi } from 'vitest';
import { downloadPageUrl, fallbackCheckUrl, fetchOfferedVersion } from './vendorFallback';

afterEach(() => vi.useRealTimers());

const answer = (status: number, body: unknown) =>
  vi.fn<typeof fetch>().mockResolvedValue(
    new Response(body === null || typeof body === 'string' ? body : JSON.stringify(body), { status }),
  );

describe('vendor fallback check', () => {
  it('asks the build host for this platform and version, uncached', async () => {
    const fetchImpl = answer(200, { version: '1.1.0', notes: 'ignored' });
    await expect(fetchOfferedVersion('1.0.42+x y', fetchImpl)).resolves.toBe('1.1.0');
    const [url, init] = fetchImpl.mock.calls[0];
    expect(url).toBe(
      `https://${__RIZOVOR_UPDATE_HOST__}/api/desktop/update?platform=${encodeURIComponent(__RIZOVOR_PLATFORM_KEY__)}&current=1.0.42%2Bx%20y`,
    );
    expect(url).toBe(fallbackCheckUrl('1.0.42+x y'));
    expect(init).toMatchObject({ cache: 'no-store' });
  });

  it.each([
    ['204', answer(204, null)],
    ['201 with a version', answer(201, { version: '9.0.0' })],
    ['500', answer(500, { version: '9.0.0' })],
    ['a body that is not JSON', answer(200, '<html>')],
    ['no version', answer(200, { name: '9.0.0' })],
    ['an empty version', answer(200, { version: '' })],
    ['a version that is not text', answer(200, { version: 9 })],
    ['a network failure', vi.fn<typeof fetch>().mockRejectedValue(new TypeError('Failed to fetch'))],
  ])('finds nothing on %s', async (_, fetchImpl) => {
    await expect(fetchOfferedVersion('1.0.42', fetchImpl)).resolves.toBeNull();
  });

  it('gives up on an endpoint that never answers', async () => {
    vi.useFakeTimers();
    const fetchImpl = vi.fn<typeof fetch>(
      (_url, init) =>
        new Promise((_resolve, reject) => {
          init?.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')));
        }),
    );
    const result = fetchOfferedVersion('1.0.42', fetchImpl, 10_000);
    await vi.advanceTimersByTimeAsync(10_000);
    await expect(result).resolves.toBeNull();
  });

  it('points the download page at the vendor site', () => {
    expect(downloadPageUrl()).toBe(`${__RIZOVOR_VENDOR_SITE__.replace(/\/+$/, '')}/download`);
  });
});
