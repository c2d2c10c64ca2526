import { test as base, expect, type Locator, type Page } from '@playwright/test';
import { ROLE_KEY } from '../../demo/demoRole';
import { clientServer } from './clientServer';
import { pageStoreServer } from './pageStoreServer';
import { routePattern } from './routes';

export { expect };

export type DemoRole = 'Admin' | 'Standard User';
export const demoRoles: readonly DemoRole[] = ['Admin', 'Standard User'];
// The stand-in server's users (e2e/support/client-server.mjs).
export type ClientUser = 'admin' | 'auditor' | 'plain';

export const DEMO_ENTRY = '/demo/index.html?demo=1';
const ERROR_SCREEN = /^(Runtime error|Unhandled promise|Demo bootstrap error|Bootstrap error): /;
const BAD_TEXT = [/\bundefined\b/, /\bNaN\b/, /\[object Object\]/, /Invalid Date/];
const LOADING_TEXT = /^Loading\b.*(\.\.\.|…)$/;
// The longest a loading state may stay up once a page is opened: a stuck one stays for good, and a
// loaded 2-core machine may take several seconds for a page's chunk and its answers.
const LOADING_LIMIT = 10_000;

interface Opening {
  // Leave the welcome tour to start on its own; it is marked as seen otherwise, so it cannot cover the page.
  welcomeTour?: boolean;
}

export interface DemoOpening extends Opening {
  // Null leaves the choice to the demo.
  role?: DemoRole | null;
  path?: string;
  // The server of the page store, for a test with a second one.
  origin?: string;
}

export interface ClientOpening extends Opening {
  // Signed in as this user from the start (a stored token); signed out when absent.
  as?: ClientUser;
  path?: string;
}

// Stores a value on the first document of the tab only, so that a later reload sees what the app made of it.
async function storeOnFirstLoad(page: Page, where: 'local' | 'session', key: string, value: string): Promise<void> {
  await page.addInitScript(
    ({ where, key, value }) => {
      const marker = `e2e.stored.${key}`;
      if (sessionStorage.getItem(marker)) return;
      sessionStorage.setItem(marker, '1');
      (where === 'local' ? localStorage : sessionStorage).setItem(key, value);
    },
    { where, key, value },
  );
}

/**
 * A page of the demo or of the client against the test server, watched from the moment it exists: any
 * console error, page error, error screen or broken value on screen, and a loading state that outlives
 * five seconds, fails the test. A test that provokes an error on purpose says so with `allow...`.
 */
export class App {
  private mode: 'demo' | 'client' = 'demo';
  private origin = pageStoreServer.url;
  private readonly consoleErrors: string[] = [];
  private readonly pageErrors: string[] = [];
  private readonly allowedConsole: RegExp[] = [];
  private readonly allowedPage: RegExp[] = [];
  private errorScreenAllowed = false;

  constructor(
    readonly page: Page,
    private readonly watched: App[],
  ) {
    watched.push(this);
    page.on('console', (message) => {
      if (message.type() === 'error') this.consoleErrors.push(`${message.text()} [${message.location().url}]`);
    });
    page.on('pageerror', (error) => this.pageErrors.push(error.message));
  }

  // Watches another page (a second tab or window) the same way until the test ends.
  watch(page: Page): App {
    return new App(page, this.watched);
  }

  allowConsoleError(pattern: RegExp): void {
    this.allowedConsole.push(pattern);
  }

  allowPageError(pattern: RegExp): void {
    this.allowedPage.push(pattern);
  }

  // For a test about the error screens themselves.
  allowErrorScreen(): void {
    this.errorScreenAllowed = true;
  }

  async openDemo({ role = 'Admin', path = '/', origin = pageStoreServer.url, welcomeTour = false }: DemoOpening = {}): Promise<void> {
    this.mode = 'demo';
    this.origin = origin;
    await this.prepare({ welcomeTour });
    if (role) await storeOnFirstLoad(this.page, 'session', ROLE_KEY, role === 'Admin' ? 'admin' : 'standard');
    await this.page.goto(this.address(path));
    if (role) await expect(this.roleButton(role)).toHaveAttribute('aria-pressed', 'true');
    else await expect(this.banner()).toBeVisible();
    await this.settle();
  }

  async openClient({ as, path = as ? '/' : '/login', welcomeTour = false }: ClientOpening = {}): Promise<void> {
    this.mode = 'client';
    this.origin = clientServer.url;
    await this.prepare({ welcomeTour });
    if (as) await storeOnFirstLoad(this.page, 'local', 'token', `tok-${as}`);
    await this.page.goto(this.address(path));
    if (as) await expect(this.signOutButton()).toBeVisible();
    await this.settle();
  }

  // The full address of a client path: after the hash on the demo's document, as the path on the server.
  address(path: string): string {
    if (this.mode === 'client') return `${this.origin}${path}`;
    return `${this.origin}${DEMO_ENTRY}${path === '/' ? '' : `#${path}`}`;
  }

  // Opens a client path in the running app (no reload in the demo) and waits for the page to settle.
  async goto(path: string): Promise<void> {
    if (this.mode === 'client') await this.page.goto(this.address(path));
    else
      await this.page.evaluate((p) => {
        location.hash = p;
      }, path);
    await this.settle();
  }

  // The demo banner's role switch: a full reload as the other role.
  async switchRole(role: DemoRole): Promise<void> {
    await this.page.evaluate(() => Object.assign(window, { beforeSwitch: true }));
    await this.roleButton(role).click();
    await this.page.waitForFunction(() => !('beforeSwitch' in window) && window.__DEMO__ !== undefined);
    await expect(this.roleButton(role)).toHaveAttribute('aria-pressed', 'true');
    await this.settle();
  }

  async signIn(username: string, password: string): Promise<void> {
    await this.page.getByLabel('Username').fill(username);
    await this.page.getByLabel('Password').fill(password);
    await this.page.getByRole('button', { name: 'Sign In' }).click();
    // Generous: the machine running the tests may be busy.
    await expect(this.signOutButton()).toBeVisible({ timeout: 15_000 });
    await this.settle();
  }

  banner(): Locator {
    return this.page.getByRole('region', { name: 'Demo mode' });
  }

  sidebarLinks(): Locator {
    return this.page.locator('aside nav[aria-label="Main"] a');
  }

  navLink(name: string): Locator {
    return this.page.getByRole('navigation').getByRole('link', { name, exact: true });
  }

  signOutButton(): Locator {
    return this.page.getByRole('button', { name: 'Sign Out' });
  }

  errorScreen(): Locator {
    return this.page.locator('pre', { hasText: ERROR_SCREEN });
  }

  // Waits until the current path shows its page with nothing left loading, then checks the screen.
  async settle(): Promise<void> {
    await this.expectNothingLoading();
    await expect
      .poll(async () => {
        const pattern = routePattern(await this.clientPath());
        if (!pattern) return 'no page of the registry';
        return (await this.page.locator(`[data-route="${pattern}"]`).count()) > 0 ? 'shown' : 'waiting';
      }, { message: 'the page of the current path is shown' })
      .not.toBe('waiting');
    await this.expectNothingLoading();
    await this.expectCleanScreen();
  }

  // The screen shows no error screen and no broken value.
  async expectCleanScreen(): Promise<void> {
    const where = await this.clientPath();
    if (!this.errorScreenAllowed) {
      await expect(this.errorScreen(), `error screen at ${where}`).toHaveCount(0);
      await expect(this.page.locator('[data-page-failure]'), `page failure at ${where}`).toHaveCount(0);
    }
    const text = await this.page.locator('body').innerText();
    const broken = text.split('\n').filter((line) => BAD_TEXT.some((bad) => bad.test(line)));
    expect(broken, `broken values on screen at ${where}`).toEqual([]);
  }

  async expectNothingLoading(): Promise<void> {
    const loading = this.page
      .locator('[aria-busy="true"]')
      .or(this.page.getByRole('status', { name: 'Loading' }))
      .or(this.page.getByText(LOADING_TEXT))
      .filter({ visible: true });
    await expect(loading, `still loading after ${LOADING_LIMIT / 1000} s at ${await this.clientPath()}`).toHaveCount(0, { timeout: LOADING_LIMIT });
  }

  // Stops the page's installed clock, which otherwise flows in real time: from here its timers fire only
  // when the test runs the clock on. Set a moment ahead, as a clock cannot be paused in its past.
  async pauseClock(): Promise<void> {
    await this.page.clock.pauseAt(Date.now() + 1_000);
  }

  // The client's own path: after the hash in the demo, the address path against the server.
  async clientPath(): Promise<string> {
    const url = new URL(this.page.url());
    if (this.mode === 'client') return url.pathname;
    return url.hash.replace(/^#/, '') || '/';
  }

  // The end-of-test check: no unexpected console or page error, and a clean final screen.
  async verify(): Promise<void> {
    if (!this.page.isClosed() && this.page.url().startsWith('http')) await this.expectCleanScreen();
    const unexpected = (messages: string[], allowed: RegExp[]) => messages.filter((m) => !allowed.some((a) => a.test(m)));
    expect(unexpected(this.pageErrors, this.allowedPage), 'page errors').toEqual([]);
    expect(unexpected(this.consoleErrors, this.allowedConsole), 'console errors').toEqual([]);
  }

  private roleButton(role: DemoRole): Locator {
    return this.banner().getByRole('button', { name: role, exact: true });
  }

  private async prepare({ welcomeTour }: Opening): Promise<void> {
    if (!welcomeTour) await this.page.addInitScript(() => localStorage.setItem('rizovor.sidebarTour.completed', '1'));
  }
}

export const test = base.extend<{ app: App }>({
  app: async ({ page }, provide) => {
    const watched: App[] = [];
    await provide(new App(page, watched));
    for (const app of watched) await app.verify();
  },
});
