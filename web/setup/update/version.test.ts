import { describe, expect, it } from 'vitest';
import { isNewerVersion } from './version';

describe('isNewerVersion', () => {
  it.each([
    ['1.2.10', '1.2.9', true],
    ['1.3', '1.2.9', true],
    ['1.2.3.4', '1.2.3', false],
    ['1.2.3-beta', '1.2.2', true],
    ['2.0.0-rc1', '2.0.0', false],
    ['v2.0.0', '1.0.0', false],
    ['1.0.42', '1.0.42', false],
    ['1.0.41', '1.0.42', false],
    ['0.9.99', '1.0.0', false],
    ['1.0.43', '', true],
    ['', '0.0.1', false],
    [null, undefined, false],
    ['1', '0.9', true],
    ['10.0.0', '9.99.99', true],
  ] as const)('%j over %j: %s', (candidate, current, newer) => {
    expect(isNewerVersion(candidate, current)).toBe(newer);
  });
});
