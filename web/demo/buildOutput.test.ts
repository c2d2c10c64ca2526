// @vitest-environment node
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

// Checks the built page tree (scripts/build.sh runs before the tests): the plain client must not carry
// the demo, which lives only in the chunks that the bootstrap loads on demand.
const out = fileURLToPath(new URL('../../shell/assets/demo/', import.meta.url));
const built = existsSync(`${out}index.html`);

describe.skipIf(!built)('built demo page tree', () => {
  const html = built ? readFileSync(`${out}index.html`, 'utf8') : '';
  const assets = built ? readdirSync(`${out}assets`) : [];
  const read = (name: string) => readFileSync(`${out}assets/${name}`, 'utf8');
  const entry = /src="\.\/assets\/([^"]+\.js)"/.exec(html)?.[1] ?? '';
  const chunk = (prefix: string) => assets.find((a) => a.startsWith(`${prefix}-`) && a.endsWith('.js')) ?? '';

  it('has the client entry, the mock chunk and the banner chunk', () => {
    expect(entry).toMatch(/^index-[\w-]+\.js$/);
    expect(chunk('install')).not.toBe('');
    expect(chunk('Banner')).not.toBe('');
    expect(html).not.toMatch(/install-|Banner-/);
  });

  it('keeps the seed and the banner out of the client entry', () => {
    const client = read(entry);
    for (const marker of ['WS-FINANCE-01', 'Demo Corporation', 'CMMC Customer Responsibility Matrix', 'Seeded data. Resets every launch']) {
      expect(client).not.toContain(marker);
    }
    expect(read(chunk('install'))).toContain('WS-FINANCE-01');
    expect(read(chunk('install'))).toContain('CMMC Customer Responsibility Matrix');
    expect(read(chunk('Banner'))).toContain('Seeded data. Resets every launch');
  });

  it('loads both demo chunks only through dynamic imports', () => {
    const client = read(entry);
    for (const name of [chunk('install'), chunk('Banner')]) {
      const quoted = name.replace(/\./g, '\\.');
      expect(client).toMatch(new RegExp(`import\\([\`'"]\\./${quoted}[\`'"]\\)`));
      expect(client).not.toMatch(new RegExp(`from\\s*[\`'"]\\./${quoted}`));
    }
  });

  it('gives each page its own chunk, the shared kit and little else: no file per shared icon or piece', () => {
    const staticImports = (name: string) => [...read(name).matchAll(/from\s*["']\.\/([^"']+\.js)["']/g)].map((m) => m[1]);
    const pages = assets.filter((a) => /^\w+Page-[\w-]+\.js$/.test(a));
    expect(pages.length).toBeGreaterThan(15);
    expect(chunk('page-kit')).not.toBe('');
    expect(html).not.toContain('page-kit-');
    for (const page of pages) {
      const others = staticImports(page).filter((i) => !/^(index|rolldown-runtime|page-kit|download)-/.test(i));
      expect({ page, others: others.length > 2 ? others : [] }).toEqual({ page, others: [] });
    }
    // The demo's own chunks, fetched at its start, leave the pages' kit for the first page that needs it.
    for (const demoChunk of [chunk('install'), chunk('Banner')]) {
      expect(staticImports(demoChunk).filter((i) => i.startsWith('page-kit-'))).toEqual([]);
    }
  });
});
