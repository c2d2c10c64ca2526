// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { runBootstrap, type BootstrapDeps } from './bootstrap';

function deps(search: string, overrides: Partial<BootstrapDeps> = {}) {
  const order: string[] = [];
  const base: BootstrapDeps = {
    doc: document,
    search,
    loadMock: vi.fn(async () => ({ installDemoMode: () => (order.push('install'), true) })),
    loadBanner: vi.fn(async () => ({ default: () => null })),
    renderBanner: vi.fn((host: HTMLElement) => {
      order.push('banner');
      host.textContent = 'banner';
    }),
    startClient: vi.fn((root: HTMLElement) => {
      order.push('client');
      root.append('client');
    }),
  };
  return { d: { ...base, ...overrides }, order };
}

beforeEach(() => {
  document.body.innerHTML = '<div id="root"></div>';
});

describe('bootstrap', () => {
  it('starts the plain client without loading the demo modules', async () => {
    const { d } = deps('?x=1');
    await runBootstrap(d);
    expect(d.loadMock).not.toHaveBeenCalled();
    expect(d.loadBanner).not.toHaveBeenCalled();
    expect(d.startClient).toHaveBeenCalledWith(document.getElementById('root'));
  });

  it('answers a file address instead of starting the client or the demo', async () => {
    const installDemoMode = vi.fn(() => true);
    const { d } = deps('?demo=1&file=%2Fpoam%2Fexport.csv', { loadMock: vi.fn(async () => ({ installDemoMode, answerFileAddress: () => true })) });
    await runBootstrap(d);
    expect(installDemoMode).not.toHaveBeenCalled();
    expect(d.startClient).not.toHaveBeenCalled();
    expect(d.renderBanner).not.toHaveBeenCalled();
  });

  it.each(['?demo=1', '?demo', '?demo='])('%s installs the mock, then renders the banner above the client', async (search) => {
    const { d, order } = deps(search);
    await runBootstrap(d);
    expect(order).toEqual(['install', 'banner', 'client']);
    expect(document.getElementById('root')!.textContent).toBe('bannerclient');
  });

  it('stacks the banner over a client box that takes the rest of the height', async () => {
    const { d } = deps('?demo=1');
    await runBootstrap(d);
    const root = document.getElementById('root')!;
    expect(root.style).toMatchObject({ display: 'flex', flexDirection: 'column' });
    const [bannerHost, clientHost] = [...root.children] as HTMLElement[];
    expect(bannerHost.style.display).toBe('contents');
    expect(clientHost.style.display).not.toBe('contents');
    expect(clientHost.style).toMatchObject({ flexGrow: '1', minHeight: '0px' });
    expect(d.startClient).toHaveBeenCalledWith(clientHost);
  });

  it('leaves the root as it is without a banner', async () => {
    await runBootstrap(deps('').d);
    expect(document.getElementById('root')!.style.display).toBe('');
  });

  it('runs without a banner when its module fails to load', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { d, order } = deps('?demo=1', { loadBanner: () => Promise.reject(new Error('offline')) });
    await runBootstrap(d);
    expect(order).toEqual(['install', 'client']);
    expect(warn).toHaveBeenCalledWith('Banner load failed', expect.any(Error));
  });

  it.each([
    ['the mock module fails to load', { loadMock: () => Promise.reject(new Error('chunk missing')) }, 'chunk missing'],
    ['installDemoMode throws', { loadMock: async () => ({ installDemoMode: () => { throw new Error('no storage'); } }) }, 'no storage'],
  ])('shows the demo bootstrap error when %s and does not start the client', async (_name, override, message) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { d } = deps('?demo=1', override);
    await runBootstrap(d);
    expect(d.startClient).not.toHaveBeenCalled();
    const text = document.body.querySelector('pre')!.textContent!;
    expect(text.startsWith(`Demo bootstrap error: ${message}\n\nStack:\n`)).toBe(true);
    expect(text).toContain('bootstrap.test.ts');
    expect(error).toHaveBeenCalledWith('Demo bootstrap error:', expect.any(Error));
  });

  it('shows the general bootstrap error for any other failure', async () => {
    const { d } = deps('', { startClient: () => { throw 'plain text failure'; } });
    await runBootstrap(d);
    const pre = document.body.querySelector('pre')!;
    expect(pre.textContent).toBe('Bootstrap error: plain text failure\n\nStack:\n');
    expect(pre.style.color).toBe('rgb(252, 165, 165)');
  });

  it('reports a missing root element', async () => {
    document.body.innerHTML = '';
    const { d } = deps('');
    await runBootstrap(d);
    expect(document.body.textContent).toContain('Bootstrap error: The page has no element with id "root".');
  });
});
