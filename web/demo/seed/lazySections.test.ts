import { describe, expect, it, vi } from 'vitest';
import { builtSections, lazySections, once } from './lazySections';

const counted = () => {
  const builders = { list: vi.fn(() => [1, 2]), name: vi.fn(() => 'seeded') };
  return { builders, sections: lazySections(builders) };
};

describe('lazy sections', () => {
  it('build nothing until a section is read, then only that section, once', () => {
    const { builders, sections } = counted();
    expect(builtSections(sections)).toEqual([]);
    const first = sections.list;
    expect(sections.list).toBe(first);
    expect(first).toEqual([1, 2]);
    expect(builders.list).toHaveBeenCalledTimes(1);
    expect(builders.name).not.toHaveBeenCalled();
    expect(builtSections(sections)).toEqual(['list']);
  });

  it('take a write without building the section, and answer the written value after', () => {
    const { builders, sections } = counted();
    sections.name = 'changed';
    expect(sections.name).toBe('changed');
    expect(builders.name).not.toHaveBeenCalled();
    sections.list.push(3);
    sections.list = [...sections.list, 4];
    expect(sections.list).toEqual([1, 2, 3, 4]);
    expect(builders.list).toHaveBeenCalledTimes(1);
  });

  it('list every section as their own keys, built or not', () => {
    const { sections } = counted();
    void sections.name;
    expect(Object.keys(sections)).toEqual(['list', 'name']);
  });
});

describe('once', () => {
  it('builds on the first call and answers the same value after, even a falsy one', () => {
    const build = vi.fn(() => 0);
    const value = once(build);
    expect(build).not.toHaveBeenCalled();
    expect([value(), value()]).toEqual([0, 0]);
    expect(build).toHaveBeenCalledTimes(1);
  });
});
