import { expect, test, type Page } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { installFakeBridgeInPage } from '../bridge/fakeInPage';
import { pageStoreServer } from './support/pageStoreServer';

// The built page store, served as the desktop serves it: connect page at "/", demo under /demo/.
test.use({ baseURL: pageStoreServer.url });

const ENTRY = '/demo/index.html?demo=1';
const ERROR_SCREEN = /^(Runtime error|Unhandled promise|Demo bootstrap error|Bootstrap error): /;

// Every path of the client's route table, read from the frame's list; one report type stands in for :typeId.
const CLIENT_ROUTES = [...readFileSync(new URL('../client/frame/routes/pageRoutes.tsx', import.meta.url), 'utf8').matchAll(/path: '([^']+)'/g)].map(
  (m) => m[1].replace(':typeId', 'monthly-vulnerability'),
);

// The client's home route on the demo document, with the query normalised to ?demo=1.
const atDemoEntry = (url: URL) => url.pathname === '/demo/index.html' && url.search === '?demo=1' && ['', '#/'].includes(url.hash);

const signOut = (page: Page) => page.getByRole('button', { name: 'Sign Out' });
const navLink = (page: Page, name: string) => page.getByRole('navigation').getByRole('link', { name, exact: true });

const banner = (page: Page) => page.getByRole('region', { name: 'Demo mode' });
const errorScreen = (page: Page) => page.locator('pre', { hasText: ERROR_SCREEN });

// Clicks a role in the banner and waits for the reloaded demo (a fresh page with its mock installed).
async function switchRole(page: Page, role: 'Admin' | 'Standard User') {
  await page.evaluate(() => Object.assign(window, { beforeSwitch: true }));
  await page.getByRole('button', { name: role }).click();
  await page.waitForFunction(() => !('beforeSwitch' in window) && window.__DEMO__ !== undefined);
  await expect(banner(page)).toBeVisible();
}

async function apiFromPage(page: Page, path: string) {
  return page.evaluate(async (p) => (await fetch(p)).json(), path);
}

test.describe('demo bootstrap', () => {
  test('"Try the Demo" on the connect page opens the demo', async ({ page }) => {
    await installFakeBridgeInPage(page, { commands: { get_server_config: { value: { serverUrl: null } } } });
    await page.goto('/');
    await page.getByRole('button', { name: /Try the Demo/ }).click();
    await expect(banner(page)).toBeVisible();
    await expect(page).toHaveURL(atDemoEntry);
  });

  test('?demo=1 shows the banner over a signed-in client at its home route with ?demo=1', async ({ page }) => {
    await page.goto(ENTRY);
    await expect(banner(page)).toBeVisible();
    await expect(banner(page).getByText('DEMO MODE')).toBeVisible();
    // The document path stays: the page store answers "/" with the connect page.
    await expect(page).toHaveURL(atDemoEntry);
    expect(await page.evaluate(() => localStorage.getItem('token'))).toHaveLength(10);
    expect(await apiFromPage(page, '/api/auth/me')).toMatchObject({ username: 'demo.admin', role: 'admin' });
    await expect(page.getByRole('button', { name: 'Admin' })).toHaveAttribute('aria-pressed', 'true');
    await expect(signOut(page)).toBeVisible();
    await expect(navLink(page, 'Security Center')).toBeVisible();
    await expect(errorScreen(page)).toHaveCount(0);
  });

  test('the client starts below the banner and fills the rest of the window', async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(ENTRY);
    const sidebar = page.getByRole('complementary');
    await expect(sidebar.getByRole('link', { name: 'Dashboard' })).toBeVisible();
    const bannerBox = (await banner(page).boundingBox())!;
    const sidebarBox = (await sidebar.boundingBox())!;
    expect(sidebarBox.y).toBeGreaterThanOrEqual(bannerBox.y + bannerBox.height - 0.5);
    expect(sidebarBox.y + sidebarBox.height).toBeCloseTo(800, 0);
    // The window itself does not scroll; only the page area does.
    expect(await page.evaluate(() => document.scrollingElement!.scrollHeight)).toBeLessThanOrEqual(800);
  });

  test('?demo with an empty value is a demo too', async ({ page }) => {
    await page.goto('/demo/index.html?demo');
    await expect(banner(page)).toBeVisible();
    await expect(page).toHaveURL(atDemoEntry);
  });

  test('a reload stays in the demo', async ({ page }) => {
    await page.goto('/demo/index.html?demo');
    await expect(banner(page)).toBeVisible();
    await page.reload();
    await expect(banner(page)).toBeVisible();
    expect(await apiFromPage(page, '/api/auth/me')).toMatchObject({ username: 'demo.admin' });
  });

  test('without the parameter neither demo module is loaded', async ({ page }) => {
    const scripts: string[] = [];
    page.on('request', (r) => {
      if (r.resourceType() === 'script') scripts.push(new URL(r.url()).pathname);
    });
    await page.goto('/demo/index.html');
    await page.waitForLoadState('networkidle');
    expect(scripts.some((s) => /\/index-[\w-]+\.js$/.test(s))).toBe(true);
    expect(scripts.filter((s) => /\/(install|Banner)-/.test(s))).toEqual([]);
    await expect(banner(page)).toHaveCount(0);
    expect(await page.evaluate(() => '__DEMO__' in window)).toBe(false);
    // The bootstrap leaves the address alone; the client only adds its own route after the hash.
    expect(new URL(page.url()).pathname).toBe('/demo/index.html');
  });

  test('"Standard User" reloads the demo as the standard user, and back', async ({ page }) => {
    await page.goto(ENTRY);
    await switchRole(page, 'Standard User');
    expect(await page.evaluate(() => window.__DEMO__?.role)).toBe('standard');
    await expect(page.getByRole('button', { name: 'Standard User' })).toHaveAttribute('aria-pressed', 'true');
    await expect(page).toHaveURL(atDemoEntry);
    const me = await apiFromPage(page, '/api/auth/me');
    expect(me).toMatchObject({ username: 'standard.user', role: 'standard' });
    expect(me.permissions).toEqual({ viewReports: true, viewEvidence: true });
    await expect(signOut(page)).toBeVisible();
    await expect(navLink(page, 'Dashboard')).toBeVisible();
    await expect(navLink(page, 'Training')).toBeVisible();
    for (const hidden of ['Security Center', 'CMMC Compliance', 'Review Queue', 'Admin', 'POA&M']) await expect(navLink(page, hidden)).toHaveCount(0);

    await switchRole(page, 'Admin');
    await expect(navLink(page, 'Security Center')).toBeVisible();
    expect(await page.evaluate(() => window.__DEMO__?.role)).toBe('admin');
    expect(await apiFromPage(page, '/api/auth/me')).toMatchObject({ role: 'admin' });
  });

  test('after signing out, any user name and password sign in again', async ({ page }) => {
    // The welcome tour's backdrop would otherwise catch the click on "Sign Out".
    await page.addInitScript(() => localStorage.setItem('rizovor.sidebarTour.completed', '1'));
    await page.goto(ENTRY);
    await signOut(page).click();
    await expect(page.getByRole('form', { name: 'Sign In' })).toBeVisible();
    expect(await page.evaluate(() => localStorage.getItem('token'))).toBeNull();
    await page.getByPlaceholder('username').fill('someone.else');
    await page.locator('input[type="password"]').fill('any password at all');
    await page.getByRole('button', { name: 'Sign In' }).click();
    await expect(signOut(page)).toBeVisible();
    await expect(banner(page)).toBeVisible();
    expect(await page.evaluate(() => localStorage.getItem('token'))).toHaveLength(10);
  });

  test('a new window starts as Admin again', async ({ browser }) => {
    test.slow();
    const first = await browser.newContext();
    const page = await first.newPage();
    await page.goto(pageStoreServer.url + ENTRY);
    await switchRole(page, 'Standard User');
    await first.close();
    const second = await browser.newContext();
    const fresh = await second.newPage();
    await fresh.goto(pageStoreServer.url + ENTRY);
    await expect(fresh.getByRole('button', { name: 'Admin' })).toHaveAttribute('aria-pressed', 'true');
    await second.close();
  });

  test('"Contact Sales →" opens the vendor contact page without opener or referrer', async ({ page, context }) => {
    await context.route('https://www.rizovor.example/**', (route) => route.fulfill({ contentType: 'text/html', body: '<p>contact</p>' }));
    await page.goto(ENTRY);
    const [popup] = await Promise.all([page.waitForEvent('popup'), page.getByRole('link', { name: 'Contact Sales →' }).click()]);
    await popup.waitForLoadState();
    expect(popup.url()).toBe('https://www.rizovor.example/contact.html');
    expect(await popup.evaluate(() => [window.opener, document.referrer])).toEqual([null, '']);
  });
});

test.describe('demo resilience', () => {
  test('a malformed request rejects alone and the demo keeps running', async ({ page }) => {
    await page.goto(ENTRY);
    await expect(banner(page)).toBeVisible();
    const outcome = await page.evaluate(() =>
      fetch('/api/compliance/controls/%E0%A4%A').then(
        () => 'resolved',
        (e: Error) => `rejected: ${e.name}`,
      ),
    );
    expect(outcome).toBe('rejected: URIError');
    expect(await apiFromPage(page, '/api/health')).toMatchObject({ app: { demo: true } });
    await expect(banner(page)).toBeVisible();
    await expect(errorScreen(page)).toHaveCount(0);
  });

  test('an unhandled rejection replaces the page with the runtime error screen', async ({ page }) => {
    await page.goto(ENTRY);
    await expect(banner(page)).toBeVisible();
    await page.evaluate(() => {
      void Promise.reject(new Error('lost promise'));
    });
    await expect(page.locator('pre')).toHaveText(/^Unhandled promise: lost promise\n\n/);
  });

  test('an uncaught error replaces the page with the runtime error screen', async ({ page }) => {
    await page.goto(ENTRY);
    await expect(banner(page)).toBeVisible();
    await page.evaluate(() => {
      setTimeout(() => {
        throw new Error('thrown later');
      });
    });
    await expect(page.locator('pre')).toHaveText(/^Runtime error: thrown later\n\n/);
  });
});

test.describe('every route of the client', () => {
  for (const role of ['Admin', 'Standard User'] as const) {
    test(`renders without an error screen as ${role}`, async ({ page }) => {
      test.setTimeout(90_000);
      const pageErrors: string[] = [];
      page.on('pageerror', (e) => pageErrors.push(e.message));
      await page.goto(ENTRY);
      if (role === 'Standard User') await switchRole(page, role);
      await expect(page.getByRole('button', { name: role })).toHaveAttribute('aria-pressed', 'true');
      for (const path of CLIENT_ROUTES) {
        // The client routes after the hash on the page store's document.
        await page.evaluate((p) => {
          location.hash = p;
        }, path);
        await page.waitForLoadState('networkidle');
        await expect(errorScreen(page), path).toHaveCount(0);
        await expect(banner(page), path).toBeVisible();
      }
      expect(pageErrors).toEqual([]);
    });
  }
});
