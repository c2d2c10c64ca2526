import { seriousFindings } from './support/accessibilityCheck';
import type { Locator, Page } from '@playwright/test';
import { expect, test } from './support/app';

// 640 x 400 is a 1280 x 800 window at 200 % zoom.
const zoomed = { width: 640, height: 400 };
const wide = { width: 1280, height: 800 };

const menuButton = (page: Page) => page.getByRole('button', { name: 'Menu' });
const mainNav = (page: Page) => page.getByRole('navigation', { name: 'Main' });
const focusedText = (page: Page) => page.evaluate(() => document.activeElement?.textContent?.trim() ?? '');

// The part of the box that shows: an element scrolled away in its box is not "seen".
async function within(inner: Locator, outer: Locator): Promise<boolean> {
  const [a, b] = [await inner.boundingBox(), await outer.boundingBox()];
  if (!a || !b) return false;
  return a.y >= b.y - 1 && a.y + a.height <= b.y + b.height + 1 && a.x >= b.x - 1 && a.x + a.width <= b.x + b.width + 1;
}

test.describe('at 200 % zoom the sidebar folds into a menu', () => {
  test.use({ viewport: zoomed });

  test('the page gets the width; the menu opens by keyboard, takes the focus and gives it back on Escape', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    await expect(mainNav(page)).toBeHidden();
    const main = (await page.locator('main').boundingBox())!;
    expect(main.width).toBe(zoomed.width);

    const button = menuButton(page);
    await expect(button).toHaveAttribute('aria-expanded', 'false');
    const menuId = await button.getAttribute('aria-controls');
    expect(menuId).toBeTruthy();

    await button.focus();
    await page.keyboard.press('Enter');
    await expect(button).toHaveAttribute('aria-expanded', 'true');
    await expect(page.locator(`[id="${menuId}"]`)).toBeVisible();
    await expect(mainNav(page).getByRole('link', { name: 'Dashboard' })).toBeFocused();

    // Every link can be reached with Tab; the menu scrolls to whichever has the focus.
    const setup = mainNav(page).getByRole('link', { name: 'Setup', exact: true });
    for (let i = 0; i < 30 && !(await setup.evaluate((el) => el === document.activeElement)); i++) await page.keyboard.press('Tab');
    await expect(setup).toBeFocused();
    expect(await within(setup, page.locator(`[id="${menuId}"]`))).toBe(true);

    await page.keyboard.press('Escape');
    await expect(button).toHaveAttribute('aria-expanded', 'false');
    await expect(mainNav(page)).toBeHidden();
    await expect(button).toBeFocused();
  });

  test('following a link closes the menu and the new page has the focus', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    await menuButton(page).click();
    await mainNav(page).getByRole('link', { name: 'Reports' }).click();
    await app.settle();
    await expect(page.getByRole('heading', { level: 1, name: 'Compliance Reports' })).toBeFocused();
    await expect(menuButton(page)).toHaveAttribute('aria-expanded', 'false');
    await expect(mainNav(page)).toBeHidden();
  });

  test('a press on the page closes the open menu', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    await menuButton(page).click();
    await expect(mainNav(page)).toBeVisible();
    await page.locator('main h1').click({ position: { x: 300, y: 5 } });
    await expect(mainNav(page)).toBeHidden();
  });

  test('the open menu shows it scrolls and passes the accessibility check', async ({ app }) => {
    test.slow();
    const { page } = app;
    await app.openDemo({ path: '/' });
    await menuButton(page).click();
    await expect(page.getByTestId('nav-more-below')).toBeVisible();
    await expect(page.getByTestId('nav-more-below')).toHaveText('More below');
    expect(await seriousFindings(page)).toEqual([]);
  });

  for (const path of ['/admin', '/guests']) {
    test(`row actions on ${path} are in sight without scrolling sideways`, async ({ app }) => {
      const { page } = app;
      await app.openDemo({ path });
      const box = page.locator('main table').first().locator('xpath=..');
      const widths = await box.evaluate((el) => ({ scroll: el.scrollWidth, client: el.clientWidth }));
      expect(widths.scroll).toBeLessThanOrEqual(widths.client);
      const actions = page.locator('main table tbody tr td:last-child button');
      expect(await actions.count()).toBeGreaterThan(0);
      for (const action of await actions.all()) {
        await action.scrollIntoViewIfNeeded();
        expect(await within(action, box), await action.getAttribute('aria-label') ?? '').toBe(true);
      }
    });
  }

  test("the welcome tour points at the menu's bar for a sidebar link folded into it", async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/', welcomeTour: true });
    await page.getByRole('dialog', { name: 'Welcome to Rizovor' }).getByRole('button', { name: 'Next' }).click();
    await expect(page.getByRole('dialog', { name: 'Dashboard' })).toBeVisible();
    const ring = (await page.locator('[data-tour-ring]').boundingBox())!;
    const button = (await menuButton(page).boundingBox())!;
    expect(ring.x).toBeLessThanOrEqual(button.x);
    expect(ring.y).toBeLessThanOrEqual(button.y);
    expect(ring.x + ring.width).toBeGreaterThanOrEqual(button.x + button.width);
    expect(ring.y + ring.height).toBeGreaterThanOrEqual(button.y + button.height);
  });
});

test.describe('at 1280 x 800 the sidebar shows that it scrolls', () => {
  test.use({ viewport: wide });

  test('links below the fold are signalled and reached with Tab', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    await expect(menuButton(page)).toBeHidden();
    const nav = mainNav(page);
    const setup = nav.getByRole('link', { name: 'Setup', exact: true });
    expect(await within(setup, nav)).toBe(false);
    await expect(page.getByTestId('nav-more-below')).toBeVisible();

    await nav.getByRole('link', { name: 'Dashboard' }).focus();
    for (let i = 0; i < 30 && (await focusedText(page)) !== 'Setup'; i++) await page.keyboard.press('Tab');
    await expect(setup).toBeFocused();
    expect(await within(setup, nav)).toBe(true);
    // Scrolled to its end, the list has nothing more to signal.
    await expect(page.getByTestId('nav-more-below')).toBeHidden();
  });

  test('the company line is shown whole, not cut', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    const company = page.locator('aside').getByText('CMMC Compliance Platform', { exact: true });
    await expect(company).toBeVisible();
    const cut = await company.evaluate((el) => el.scrollWidth > el.clientWidth || getComputedStyle(el).textOverflow === 'ellipsis');
    expect(cut).toBe(false);
  });
});

test('dismissing the last notification leaves the focus on the bell', async ({ app }) => {
  const { page } = app;
  await app.openDemo({ path: '/' });
  const bell = page.getByRole('button', { name: /^\d+ notifications?$/ });
  await bell.focus();
  await page.keyboard.press('Enter');
  const panel = page.getByRole('dialog', { name: 'Notifications' });
  const dismissals = panel.getByRole('button', { name: /^Dismiss / });
  expect(await dismissals.count()).toBeGreaterThan(0);
  while ((await dismissals.count()) > 0) {
    await dismissals.first().focus();
    await page.keyboard.press('Enter');
  }
  await expect(panel.getByText('All caught up.')).toBeVisible();
  await expect(page.getByRole('button', { name: '0 notifications' })).toBeFocused();
});

test.describe('report type pages', () => {
  test('headings step down one level at a time', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/reports/monthly-vulnerability' });
    await expect(page.getByRole('button', { name: /^Download / }).first()).toBeVisible();
    const levels = await page.locator('main').evaluate((main) => [...main.querySelectorAll('h1, h2, h3, h4, h5, h6')].map((h) => Number(h.tagName[1])));
    expect(levels[0]).toBe(1);
    const jumps = levels.filter((level, i) => i > 0 && level > levels[i - 1] + 1);
    expect(jumps, `heading levels ${levels.join(', ')}`).toEqual([]);
  });

  test('an unknown report type is not found, with no invented history', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/reports/unknown-type' });
    await expect(page.getByRole('heading', { level: 1, name: 'Report type not found' })).toBeVisible();
    await expect(page.getByRole('button', { name: /^(View|Download) / })).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Run Now' })).toHaveCount(0);
    await page.getByRole('main').getByRole('link', { name: 'Back to reports', exact: true }).last().click();
    await app.settle();
    await expect(page.getByRole('heading', { level: 1, name: 'Compliance Reports' })).toBeVisible();
  });
});

test('Copy as Text on /support says it copied, aloud and on the button, until the request changes', async ({ app }) => {
  const { page } = app;
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await app.openDemo({ path: '/support' });
  await page.getByLabel('Subject (one-line summary)').fill('Reports page is slow');
  const copy = page.getByRole('button', { name: 'Copy as Text' });
  await copy.focus();
  await page.keyboard.press('Enter');
  const copied = page.getByRole('button', { name: 'Copied' });
  await expect(copied).toBeFocused();
  await expect(page.getByTestId('live-region')).toHaveText(/Copied the support request to the clipboard\./);
  expect(await page.evaluate(() => navigator.clipboard.readText())).toMatch(/^Subject: .*Reports page is slow/m);

  await page.getByLabel('Subject (one-line summary)').fill('Reports page is slow again');
  await expect(page.getByRole('button', { name: 'Copy as Text' })).toBeVisible();
});
