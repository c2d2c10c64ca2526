import { expect, test } from '@playwright/test';
import { clientServer } from './support/clientServer';
import { sidebarLinks, signIn, skipWelcomeTour } from './support/clientPage';

test.beforeEach(async ({ page }) => {
  await skipWelcomeTour(page);
  await page.goto(`${clientServer.url}/login`);
});

test('a user with only complianceView sees exactly their entries', async ({ page }) => {
  await signIn(page, 'auditor', 'auditor-pass');
  await expect(sidebarLinks(page)).toHaveText(['Dashboard', 'Training', 'Reports', 'POA&M', 'CMMC Compliance', 'Documents']);
  await expect(page.locator('aside nav h2')).toHaveText('Compliance');
  await expect(page.getByTestId('user-chip')).toContainText('User');
});

test('an administrator sees every entry under the Admin heading, and the current route is highlighted', async ({ page }) => {
  await signIn(page, 'admin', 'admin-pass');
  await expect(sidebarLinks(page)).toHaveCount(17);
  await expect(page.locator('aside nav h2')).toHaveText('Admin');
  await sidebarLinks(page).filter({ hasText: 'POA&M' }).click();
  await expect(page).toHaveURL(`${clientServer.url}/poam`);
  await expect(page.getByRole('heading', { level: 1 })).toHaveText('POA&M');
  await expect(page.locator('aside nav a[aria-current="page"]')).toHaveText(['POA&M']);
});

test('a user without flags sees Dashboard and Training only, without a section heading', async ({ page }) => {
  await signIn(page, 'plain', 'plain-pass');
  await expect(sidebarLinks(page)).toHaveText(['Dashboard', 'Training']);
  await expect(page.locator('aside nav h2')).toHaveCount(0);
  await expect(page.getByTestId('user-chip')).toContainText('plain');
});

test('the bell shows the count, opens its panel, dismisses and closes on an outside press', async ({ page }) => {
  await signIn(page, 'admin', 'admin-pass');
  const bell = page.getByRole('button', { name: '3 notifications' });
  await expect(bell).toHaveAttribute('title', '3 notifications');
  await bell.click();
  const panel = page.getByRole('dialog', { name: 'Notifications' });
  await expect(panel).toContainText('Notifications (3)');
  await panel.getByRole('button', { name: 'Dismiss Update 1.4.2 staged' }).click();
  await expect(panel).toContainText('Notifications (2)');
  await page.getByRole('heading', { level: 1 }).click();
  await expect(panel).toHaveCount(0);
  await page.getByRole('button', { name: '2 notifications' }).click();
  await page.getByRole('button', { name: '2 requests waiting', exact: true }).click();
  await expect(page).toHaveURL(`${clientServer.url}/queue`);
});
