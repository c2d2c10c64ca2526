import { afterEach, describe, expect, it, vi } from 'vitest';
import { jsonResponse, mockFetch } from '../test/fetchMock';
import { probeServerUrl } from './publicConfig';

afterEach(() => vi.unstubAllGlobals());

describe('probeServerUrl', () => {
  it('strips trailing slashes, asks the public configuration and adds the address', async () => {
    const calls = mockFetch(() => jsonResponse({ appName: 'Rizovor', companyName: 'Acme' }));
    await expect(probeServerUrl('HTTP://10.0.0.5:8443///')).resolves.toEqual({ appName: 'Rizovor', companyName: 'Acme', url: 'HTTP://10.0.0.5:8443' });
    expect(calls[0].url).toBe('HTTP://10.0.0.5:8443/api/public/config');
    expect(calls[0].headers.Authorization).toBeUndefined();
  });

  it.each([
    ['a missing scheme', 'rizovor.local', () => jsonResponse({}), 'URL must start with http:// or https://'],
    ['an untrimmed address', ' https://a.example', () => jsonResponse({}), 'URL must start with http:// or https://'],
    ['a failing status', 'https://a.example', () => jsonResponse({}, 404), 'Server responded 404 - is this a Rizovor install?'],
    ['an answer without appName', 'https://a.example', () => jsonResponse({ name: 'x' }), 'Response is not from a Rizovor server (missing appName).'],
  ])('refuses %s', async (_, address, answer, message) => {
    mockFetch(answer);
    await expect(probeServerUrl(address)).rejects.toThrow(message);
  });
});
