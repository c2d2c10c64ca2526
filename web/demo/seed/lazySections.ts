type Built<Builders> = { [K in keyof Builders]: Builders[K] extends () => infer T ? T : never };

/**
 * An object whose every section is built by its builder on first read and then kept, so a page load pays
 * only for the sections its requests read. Writing a section replaces it without building it.
 */
export function lazySections<Builders extends Record<string, () => unknown>>(builders: Builders): Built<Builders> {
  const sections = {} as Built<Builders>;
  for (const key of Object.keys(builders)) {
    const keep = (value: unknown) => Object.defineProperty(sections, key, { value, writable: true, enumerable: true, configurable: true });
    Object.defineProperty(sections, key, {
      enumerable: true,
      configurable: true,
      get: () => {
        const value = builders[key]();
        keep(value);
        return value;
      },
      set: keep,
    });
  }
  return sections;
}

/** The sections read (so built) or written so far. */
export function builtSections(sections: object): string[] {
  return Object.keys(sections).filter((key) => Object.getOwnPropertyDescriptor(sections, key)?.get === undefined);
}

/** A value built on first call and kept. */
export function once<T>(build: () => T): () => T {
  let built: { value: T } | undefined;
  return () => (built ??= { value: build() }).value;
}
