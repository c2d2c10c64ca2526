import { describe, expect, it } from 'vitest';
import { normaliseServerAddress } from './address';

describe('normaliseServerAddress', () => {
  it.each([
    ['  rizovor.acme.example/ ', 'https://rizovor.acme.example'],
    ['https://rizovor.acme.example:8443/base/path///', 'https://rizovor.acme.example:8443/base/path'],
    ['HTTPS://Rizovor.Acme.example', 'HTTPS://Rizovor.Acme.example'],
    ['hTtPs://a.example/x?y=1', 'hTtPs://a.example/x?y=1'],
    ['a.example:9000', 'https://a.example:9000'],
  ])('%j becomes %j', (input, url) => {
    expect(normaliseServerAddress(input)).toEqual({ kind: 'ok', url });
  });

  it.each(['http://a.example', 'HTTP://a.example/', 'Http://a.example:80/path', '  http://a.example  ', 'https://'])(
    'refuses %j as not HTTPS',
    (input) => {
      expect(normaliseServerAddress(input)).toEqual({ kind: 'insecure' });
    },
  );

  it.each(['', '   ', '\t\n'])('treats %j as empty', (input) => {
    expect(normaliseServerAddress(input)).toEqual({ kind: 'empty' });
  });
});
