// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { serverFile } from '../../client/frame/api/serverFile';
import { DEMO_ENTRY } from '../demoGlobal';
import { DemoFailure, RouteTable } from '../mock/router';
import { answerFileTab, demoFileAddress, fileRequestOf, fileRequestRole } from './fileTab';
import { fileRoute, HTML, CSV } from './fileRoute';

// A file link opened in a tab of its own comes back to the demo page, which answers it with the file.
const table = new RouteTable([
  fileRoute('poamCsvUrl', '/api/poam/export.csv', () => ({ name: 'poam.csv', type: CSV, body: 'id,title\n1,"a, b"\n' })),
  fileRoute('sspUrl', '/api/compliance/ssp', ({ query }) => ({ name: 'ssp.html', type: HTML, body: `<h1>SSP ${query.level}</h1>` })),
  fileRoute('evidenceBundleUrl', '/api/evidence/bundle', () => ({ name: 'bundle.zip', type: 'application/zip', body: new Uint8Array([80, 75]) })),
]);

describe('the demo address of a file', () => {
  it.each([
    ['a path alone', serverFile('/poam/export.csv'), { path: '/poam/export.csv', query: {} }],
    ['a path with a query that needs encoding', serverFile('/docs/raw', { kind: 'policy', relPath: 'AC/a b&c.docx' }), { path: '/docs/raw', query: { kind: 'policy', relPath: 'AC/a b&c.docx' } }],
  ])('%s goes there and back', (_, file, request) => {
    const address = demoFileAddress(file, 'standard');
    expect(address.startsWith(`${DEMO_ENTRY}&file=`)).toBe(true);
    const search = new URL(address, 'http://demo.local').search;
    expect(fileRequestOf(search)).toEqual(request);
    expect(fileRequestRole(search)).toBe('standard');
  });

  it.each([
    ['?demo=1&file=/poam/export.csv&as=admin', 'admin'],
    ['?demo=1&file=/poam/export.csv', null],
    ['?demo=1&file=/poam/export.csv&as=root', null],
  ])('%s was made for the role %s', (search, role) => {
    expect(fileRequestRole(search)).toBe(role);
  });

  it('never carries the session token', () => {
    localStorage.setItem('token', 'secret-token');
    expect(demoFileAddress(serverFile('/poam/export.csv'), 'admin')).not.toContain('secret-token');
  });

  it.each(['?demo=1', '?demo=1&file=', '?demo=1&file=poam'])('%s asks for no file', (search) => {
    expect(fileRequestOf(search)).toBeNull();
  });
});

describe('answering a file address', () => {
  let replace: (url: string | URL) => void;
  let blobs: Blob[];
  let refusal: DemoFailure | null;
  const answer = (file: ReturnType<typeof serverFile> | string) => {
    const search = typeof file === 'string' ? file : new URL(demoFileAddress(file, 'admin'), 'http://demo.local').search;
    return answerFileTab(table, {
      doc: document,
      refuse: () => refusal,
      location: { search, replace },
      createUrl: (blob) => (blobs.push(blob), `blob:demo/${blobs.length}`),
    });
  };

  beforeEach(() => {
    document.body.innerHTML = '';
    replace = vi.fn<(url: string | URL) => void>();
    blobs = [];
    refusal = null;
  });

  it.each([
    ['a CSV file shows as text', serverFile('/poam/export.csv'), 'text/plain; charset=utf-8', 'id,title\n1,"a, b"\n'],
    ['an HTML file shows as a page, built from its query', serverFile('/compliance/ssp', { level: '2' }), HTML, '<h1>SSP 2</h1>'],
  ])('%s', async (_, file, type, text) => {
    expect(answer(file)).toBe(true);
    expect(replace).toHaveBeenCalledWith('blob:demo/1');
    expect(blobs[0].type).toBe(type);
    expect(await blobs[0].text()).toBe(text);
  });

  it('saves a file that cannot be shown, under its name, and says so', () => {
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      expect(this.download).toBe('bundle.zip');
      expect(this.href).toBe('blob:demo/1');
    });
    expect(answer(serverFile('/evidence/bundle'))).toBe(true);
    expect(click).toHaveBeenCalledTimes(1);
    expect(replace).not.toHaveBeenCalled();
    expect(document.body.textContent).toContain('bundle.zip was saved');
    click.mockRestore();
  });

  it('says which file the demo does not have', () => {
    expect(answer(serverFile('/nowhere.csv'))).toBe(true);
    expect(document.querySelector('[role="alert"]')?.textContent).toBe('The demo has no file for GET /api/nowhere.csv');
  });

  it('builds nothing for a role the server would refuse, and says the refusal', () => {
    refusal = new DemoFailure(403, 'Admin access required.');
    expect(answer(serverFile('/poam/export.csv'))).toBe(true);
    expect(replace).not.toHaveBeenCalled();
    expect(blobs).toEqual([]);
    expect(document.querySelector('[role="alert"]')?.textContent).toBe('Admin access required.');
  });

  it('leaves the ordinary start alone', () => {
    expect(answer('?demo=1')).toBe(false);
    expect(replace).not.toHaveBeenCalled();
  });
});
