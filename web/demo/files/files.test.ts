// @vitest-environment jsdom
import { strFromU8, unzipSync } from 'fflate';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { serverFile } from '../../client/frame/api/serverFile';
import { buildSeed } from '../seed';
import { createDemoServer, randomScriptId, type DemoServer } from '../mock/server';
import { DemoFailure } from '../mock/router';
import { buildDemoFile, createDemoOpener, createFileTable } from './demoOpener';
import type { DemoFile } from './fileRoute';

const NOW = Date.parse('2026-12-15T10:00:00.000Z');
let server: DemoServer;

beforeEach(() => {
  server = createDemoServer(buildSeed(NOW), { now: () => NOW, randomScriptId });
});
afterEach(() => {
  document.body.replaceChildren();
  vi.restoreAllMocks();
});

function post(path: string, body: object) {
  const found = server.table.match('POST', path)!;
  return found.route.handler({ params: found.params, query: new URLSearchParams(), body, role: 'admin' });
}
const build = (path: string, query: Record<string, string> = {}) => buildDemoFile(createFileTable(server.context), path, query) as DemoFile;

describe('files built from the demo data', () => {
  it('exports the POA&M register as it stands, with a formula cell escaped', () => {
    post('/api/poam', { controlId: 'AC.L2-3.1.5', title: '=HYPERLINK("https://x.example","click")', status: 'Open' });
    const file = build('/poam/export.csv');
    expect(file).toMatchObject({ name: 'POAM_2026-12-15.csv', type: 'text/csv; charset=utf-8' });
    const lines = String(file.body).split('\r\n');
    expect(lines[0]).toBe('"ID","Control","Title","Description","Severity","Status","Target Date","Owner","Created","Closed"');
    expect(lines).toHaveLength(15);
    expect(lines[14]).toContain(`"'=HYPERLINK(""https://x.example"",""click"")"`);
  });

  it('exports one log type with its own columns', () => {
    const csv = String(build('/logs/export/meeting').body);
    expect(csv.split('\r\n')[0]).toBe('"ID","Created","By","Title","Date","Attendees","Notes"');
    expect(csv).toContain('Q3 compliance steering committee');
    expect(csv).not.toContain('Annual security awareness training');
  });

  it('packs the evidence bundle with every record its hover text promises, each listed in the index', () => {
    post('/api/compliance/controls/IA.L2-3.5.7/remediate', {});
    const zip = unzipSync(build('/evidence/bundle').body as Uint8Array);
    const names = Object.keys(zip);
    expect(names).toEqual(
      expect.arrayContaining([
        'README.txt',
        'INDEX.md',
        'System_Security_Plan.html',
        'POAM.csv',
        'Controls.csv',
        'Audit_Log.csv',
        'Compliance_Logs/meeting_log.csv',
        'Deployment_History.csv',
        'Update_History.csv',
        'Users.csv',
        'evidence/AC.L2-3.1.1/ac-3-1-1-policy.pdf.html',
      ]),
    );
    const text = (name: string) => strFromU8(zip[name]);
    const indexed = text('INDEX.md')
      .split('\n')
      .filter((line) => line.startsWith('| ') && !line.startsWith('| File '))
      .map((line) => line.split(' | ')[0].slice(2));
    expect(indexed.sort()).toEqual(names.filter((n) => n !== 'README.txt' && n !== 'INDEX.md').sort());
    expect(text('INDEX.md')).toContain('| Audit_Log.csv | Audit log of user actions | AU.L2-3.3.1, AU.L2-3.3.2 |');
    expect(text('Controls.csv')).toContain('"AC.L2-3.1.1","AC","Limit system access to authorized users","complete"');
    expect(text('Controls.csv')).toMatch(/"IA\.L2-3\.5\.7",.*"fail","Demo capture:/);
    expect(text('Audit_Log.csv')).toContain('"Marked AC.L2-3.1.1 complete"');
    expect(text('Compliance_Logs/meeting_log.csv')).toContain('Q3 compliance steering committee');
    expect(text('Deployment_History.csv')).toContain('"cmmc-baseline"');
    expect(text('Update_History.csv').split('\r\n')[0]).toBe('"From","To","Result","Applied","By","Source"');
    expect(text('Users.csv')).toContain('"standard.user"');
  });

  it('prints each control in the SSP with its implementation statement, never its notes', () => {
    post('/api/compliance/controls/AC.L2-3.1.1/status', { status: 'complete', notes: 'Y notes only', overrideImplementation: 'X own statement' });
    post('/api/compliance/controls/AC.L2-3.1.2/status', { notes: 'Z notes only' });
    const ssp = String(build('/compliance/ssp').body);
    const row = (id: string) => ssp.match(new RegExp(`<tr><td>${id.replace(/\./g, '\\.')}</td>.*?</tr>`))![0];
    expect(row('AC.L2-3.1.1')).toContain('<td>X own statement</td>');
    expect(row('AC.L2-3.1.2')).toContain(`<td>${server.state.controls.find((c) => c.id === 'AC.L2-3.1.2')!.implementation}</td>`);
    expect(ssp).not.toMatch(/notes only/);
  });

  it('writes user text into the SSP as text, not mark-up', () => {
    post('/api/compliance/controls/AC.L2-3.1.1/status', { overrideImplementation: '<img src=x onerror=alert(1)>' });
    const ssp = String(build('/compliance/ssp').body);
    expect(ssp).toContain('&lt;img src=x onerror=alert(1)&gt;');
    expect(ssp).not.toContain('<img');
  });

  it.each([
    ['an evidence file the control does not have', '/compliance/evidence/AC.L2-3.1.1/other.pdf', {}],
    ['a log type that does not exist', '/logs/export/nope', {}],
    ['a document the library does not have', '/docs/artifact', { kind: 'policy', name: 'nothing.docx' }],
  ])('refuses %s', (_, path, query) => {
    expect(buildDemoFile(createFileTable(server.context), path, query)).toBeInstanceOf(DemoFailure);
  });
});

describe('the demo opener', () => {
  function opener(refusal: DemoFailure | null = null) {
    const report = vi.fn();
    const createUrl = vi.fn(() => 'blob:demo/1');
    const clicks: { href: string; download: string }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicks.push({ href: this.href, download: this.download });
    });
    const open = createDemoOpener(createFileTable(server.context), { doc: document, refuse: () => refusal, createUrl, report });
    return { open, report, createUrl, clicks };
  }
  const request = (path: string, mode: 'view' | 'download', query: Record<string, string> = {}) => ({
    file: serverFile(path, query),
    address: `http://x/api${path}`,
    mode,
  });

  it('shows a viewable file in the page, with a way to save it', () => {
    const { open, clicks } = opener();
    open(request('/logs/export/meeting', 'view'));
    const dialog = document.querySelector('dialog')!;
    expect(dialog.getAttribute('aria-labelledby')).toBe(dialog.querySelector('h2')!.id);
    expect(dialog.querySelector('h2')!.textContent).toBe('meeting_log_2026-12-15.csv');
    expect(dialog.querySelector('pre')!.textContent).toContain('Q3 compliance steering committee');
    // The scrolling contents are a named stop for the keyboard.
    const contents = dialog.querySelector('pre')!.parentElement!;
    expect(contents.tabIndex).toBe(0);
    expect(contents.getAttribute('role')).toBe('region');
    expect(contents.getAttribute('aria-labelledby')).toBe(dialog.querySelector('h2')!.id);
    expect(clicks).toEqual([]);
    [...dialog.querySelectorAll('button')].find((b) => b.textContent === 'Save a copy')!.click();
    expect(clicks).toEqual([{ href: 'blob:demo/1', download: 'meeting_log_2026-12-15.csv' }]);
  });

  it('renders an HTML file sanitised, inside its own root', async () => {
    const { open } = opener();
    open(request('/compliance/ssp', 'view'));
    const root = document.querySelector('dialog div div')!.shadowRoot!;
    await vi.waitFor(() => expect(root.querySelector('h1')?.textContent).toBe('System Security Plan - Demo Corporation'));
    expect(root.querySelector('script')).toBeNull();
  });

  it.each([
    ['a download', '/poam/export.csv', 'download', 'POAM_2026-12-15.csv'],
    ['an archive asked to be viewed', '/evidence/bundle', 'view', 'Evidence_Bundle_2026-12-15.zip'],
  ] as const)('saves %s without a dialog', (_, path, mode, name) => {
    const { open, clicks, createUrl } = opener();
    open(request(path, mode));
    expect(document.querySelector('dialog')).toBeNull();
    expect(clicks).toEqual([{ href: 'blob:demo/1', download: name }]);
    expect(createUrl).toHaveBeenCalledWith(expect.any(Blob));
  });

  it('shows and logs a file the demo cannot build, and goes nowhere', () => {
    const { open, report, clicks } = opener();
    open(request('/no/such/file.csv', 'download'));
    expect(report).toHaveBeenCalledWith('The demo has no file for GET /api/no/such/file.csv');
    expect(document.querySelector('dialog [role="alert"]')!.textContent).toBe('The demo has no file for GET /api/no/such/file.csv');
    expect(clicks).toEqual([]);
  });

  it('builds nothing that the server would refuse the signed-in role, and shows the refusal', () => {
    const { open, report, clicks, createUrl } = opener(new DemoFailure(403, 'Requires complianceView permission.'));
    open(request('/poam/export.csv', 'download'));
    expect(report).toHaveBeenCalledWith('Requires complianceView permission.');
    expect(document.querySelector('dialog [role="alert"]')!.textContent).toBe('Requires complianceView permission.');
    expect(clicks).toEqual([]);
    expect(createUrl).not.toHaveBeenCalled();
  });
});
