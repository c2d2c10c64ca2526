import { expect, test } from '@playwright/test';
import { clientServer } from './support/clientServer';
import { sidebarLinks, signIn, skipWelcomeTour } from './support/clientPage';

test.beforeEach(async ({ page }) => skipWelcomeTour(page));

test('signs in, remembers the user name and signs out', async ({ page }) => {
  await page.goto(`${clientServer.url}/compliance`);
  await expect(page).toHaveURL(/\/login$/);
  await expect(page.getByText('CMMC Level 2 Compliance Platform')).toBeVisible();
  await expect(page.getByText('Test Org')).toBeVisible();

  await signIn(page, 'admin', 'admin-pass');
  await expect(page).toHaveURL(`${clientServer.url}/`);
  await expect(page.getByTestId('user-chip')).toContainText('Ada Admin');
  await expect(page.getByTestId('user-chip')).toContainText('Admin');
  expect(await page.evaluate(() => localStorage.getItem('token'))).toBe('tok-admin');

  await page.getByRole('button', { name: 'Sign Out' }).click();
  await expect(page).toHaveURL(/\/login$/);
  expect(await page.evaluate(() => localStorage.getItem('token'))).toBeNull();
  await expect(page.getByLabel('Username')).toHaveValue('admin');

  await page.getByRole('button', { name: 'Use a different account' }).click();
  await expect(page.getByLabel('Username')).toHaveValue('');
  expect(await page.evaluate(() => localStorage.getItem('rizovor.lastUsername'))).toBeNull();
});

test('a rejected sign-in shows the server message and stays on the page', async ({ page }) => {
  await page.goto(`${clientServer.url}/login`);
  await page.getByLabel('Username').fill('admin');
  await page.getByLabel('Password').fill('wrong');
  await page.getByRole('button', { name: 'Sign In' }).click();
  await expect(page.getByRole('alert')).toHaveText('Invalid username or password');
  await expect(page.getByRole('button', { name: 'Sign In' })).toBeEnabled();
});

test('a stale token is dropped and the login page shown', async ({ page }) => {
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('seeded')) {
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('token', 'tok-nobody');
    }
  });
  await page.goto(`${clientServer.url}/poam`);
  await expect(page).toHaveURL(/\/login$/);
  expect(await page.evaluate(() => localStorage.getItem('token'))).toBeNull();
});

test('a 401 during work removes the token and reloads to the login page', async ({ page }) => {
  await page.clock.install();
  await page.goto(`${clientServer.url}/login`);
  await signIn(page, 'admin', 'admin-pass');
  // The server no longer knows the session: the bell's next poll, a minute later, answers 401.
  await page.evaluate(() => localStorage.setItem('token', 'tok-expired'));
  const reload = page.waitForEvent('framenavigated');
  await page.clock.runFor(60_000);
  await reload;
  await expect(page).toHaveURL(/\/login$/);
  expect(await page.evaluate(() => localStorage.getItem('token'))).toBeNull();
});

test('a signed-in user can open /login directly and sign in again; unknown paths land on /', async ({ page }) => {
  await page.goto(`${clientServer.url}/login`);
  await signIn(page, 'auditor', 'auditor-pass');
  await page.goto(`${clientServer.url}/login`);
  await expect(page.getByRole('heading', { name: 'Sign In' })).toBeVisible();
  await signIn(page, 'admin', 'admin-pass');
  await page.goto(`${clientServer.url}/no/such/page`);
  await expect(page).toHaveURL(`${clientServer.url}/`);
  await expect(sidebarLinks(page).first()).toHaveText('Dashboard');
});
