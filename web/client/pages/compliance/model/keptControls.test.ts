import { describe, expect, it } from 'vitest';
import type { Control } from '../../../frame';
import { keepUnchanged } from './keptControls';

const control = (id: string, status = 'not-started', notes = ''): Control =>
  ({ id, family: id.slice(0, 2), familyName: '', title: `Control ${id}`, state: { status, notes } }) as Control;

const before = [control('AC.1'), control('AC.2', 'complete'), control('AU.1')];
// A reload: the same records as new objects.
const reloaded = () => before.map((c) => structuredClone(c));

describe('controls kept across a reload', () => {
  it('keeps the list itself when every record reads as before', () => {
    expect(keepUnchanged(before, reloaded())).toBe(before);
  });

  it.each([
    ['a status changed', (list: Control[]) => (list[1] = control('AC.2', 'in-progress')), [true, false, true]],
    ['notes added', (list: Control[]) => (list[0] = control('AC.1', 'not-started', 'new')), [false, true, true]],
    ['a control gone', (list: Control[]) => list.splice(2, 1), [true, true]],
    ['a control added', (list: Control[]) => list.push(control('CM.1')), [true, true, true, false]],
    ['the order changed', (list: Control[]) => list.reverse(), [true, true, true]],
  ])('keeps the unchanged records and takes the new ones when %s', (_, change, keptAt) => {
    const next = reloaded();
    change(next);
    const result = keepUnchanged(before, next);
    expect(result).not.toBe(before);
    expect(result).toEqual(next);
    expect(result.map((c) => before.includes(c))).toEqual(keptAt);
  });

  it('takes the first answer as it is', () => {
    const first = reloaded();
    expect(keepUnchanged([], first)).toBe(first);
  });
});
