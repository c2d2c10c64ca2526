import { describe, expect, it } from 'vitest';
import { configuredServerAddress, storedServerUrl } from './startup';

describe('configuredServerAddress', () => {
  it.each([
    ['https://a.example', '1.2.0', 'https://a.example?rizovor_desktop=1.2.0'],
    ['https://a.example/app?tenant=7', '1.2.0', 'https://a.example/app?tenant=7&rizovor_desktop=1.2.0'],
    ['https://a.example', '1.0.42+build 7', 'https://a.example?rizovor_desktop=1.0.42%2Bbuild%207'],
    ['https://a.example/app?x=1', '', 'https://a.example/app?x=1'],
  ])('%s with version %j goes to %s', (stored, version, target) => {
    expect(configuredServerAddress(stored, version)).toBe(target);
  });
});

describe('storedServerUrl', () => {
  it.each([
    [{ serverUrl: 'https://a.example' }, 'https://a.example'],
    [{ serverUrl: '' }, null],
    [{ serverUrl: null }, null],
    [{}, null],
    [null, null],
    ['https://a.example', null],
  ])('%j counts as %j', (config, url) => {
    expect(storedServerUrl(config)).toBe(url);
  });
});
