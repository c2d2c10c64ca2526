import { describe, expect, it } from 'vitest';
import { connectorUrl, suggestedConnectorUrl } from './connectorUrl';

describe('connector URL', () => {
  it.each([
    ['https://rizovor.example.com', 'https://rizovor.example.com'],
    ['  https://rizovor.example.com///  ', 'https://rizovor.example.com'],
    ['http://192.168.1.50:4000/', 'http://192.168.1.50:4000'],
    ['https://rizovor.example.com/portal/', 'https://rizovor.example.com/portal'],
    ['http://rizovor-srv:4000', 'http://rizovor-srv:4000'],
  ])('%j is a valid kit address: %s', (input, url) => {
    expect(connectorUrl(input)).toEqual({ url, valid: true });
  });

  it.each([
    ['', ''],
    ['   ', ''],
    ['rizovor.example.com', 'rizovor.example.com'],
    ['ftp://rizovor.example.com', 'ftp://rizovor.example.com'],
    ['https://', 'https:'],
    ['https:///', 'https:'],
    ['http://has space.example.com', 'http://has space.example.com'],
    ['javascript://alert(1)', 'javascript://alert(1)'],
    ['HTTPS://rizovor.example.com', 'HTTPS://rizovor.example.com'],
  ])('%j is refused', (input, url) => {
    expect(connectorUrl(input)).toEqual({ url, valid: false });
  });
});

describe('the suggested kit address', () => {
  it.each([
    ['http://127.0.0.1:4000', ''],
    ['http://127.1.2.3', ''],
    ['http://localhost:4000', ''],
    ['http://LOCALHOST:4000', ''],
    ['http://rizovor.localhost', ''],
    ['http://[::1]:4000', ''],
    ['http://0.0.0.0:4000', ''],
    ['http://192.168.1.50:4000', 'http://192.168.1.50:4000'],
    ['https://rizovor.example.com', 'https://rizovor.example.com'],
    ['http://127-0-0-1.example.com', 'http://127-0-0-1.example.com'],
    ['', ''],
  ])('from %j is %j', (base, suggested) => {
    expect(suggestedConnectorUrl(base)).toBe(suggested);
  });
});
