import { expect, test, type Page } from '@playwright/test';
import { pageStoreServer } from './support/pageStoreServer';

// The governance pages on the built demo, against the seeded sample organisation.
test.use({ baseURL: pageStoreServer.url });

const ENTRY = '/demo/index.html?demo=1';
const ERROR_SCREEN = /^(Runtime error|Unhandled promise|Demo bootstrap error|Bootstrap error): /;

async function open(page: Page, role: 'Admin' | 'Standard User') {
  const pageErrors: string[] = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));
  // The welcome tour would cover the page.
  await page.addInitScript(() => localStorage.setItem('rizovor.sidebarTour.completed', '1'));
  await page.goto(ENTRY);
  if (role === 'Standard User') {
    // The banner reloads the demo; wait for the fresh page with its mock installed.
    await page.evaluate(() => Object.assign(window, { beforeSwitch: true }));
    await page.getByRole('button', { name: role }).click();
    await page.waitForFunction(() => !('beforeSwitch' in window) && '__DEMO__' in window);
  }
  await expect(page.getByRole('button', { name: role })).toHaveAttribute('aria-pressed', 'true');
  return pageErrors;
}

// The client routes after the hash on the page store's document.
async function go(page: Page, path: string) {
  await page.evaluate((p) => {
    location.hash = p;
  }, path);
}

async function fromDemo<T>(page: Page, path: string): Promise<T> {
  return page.evaluate(async (p) => (await fetch(p, { headers: { Authorization: `Bearer ${localStorage.getItem('token')}` } })).json(), path);
}

const tile = (page: Page, label: string) => page.locator('.card', { has: page.getByText(label, { exact: true }) });
const errorScreen = (page: Page) => page.locator('pre', { hasText: ERROR_SCREEN });

test.describe('governance pages in the demo', () => {
  test('the administrator dashboard shows the seed in its tiles', async ({ page }) => {
    const pageErrors = await open(page, 'Admin');
    await expect(page.getByRole('heading', { name: 'Welcome back, Avery Lindqvist' })).toBeVisible();
    const pending = await fromDemo<unknown[]>(page, '/api/queue?status=pending');
    await expect(tile(page, 'Pending Approvals')).toContainText(String(pending.length));
    await expect(tile(page, 'CMMC Progress')).toContainText('77%');
    await expect(tile(page, 'CMMC Progress')).toContainText('23 of 30 controls');
    await expect(tile(page, 'Total Reports')).toContainText('24');
    await expect(tile(page, 'Total Reports')).toContainText('4 types');
    await expect(tile(page, 'Secure Score')).toContainText('78/100');
    await expect(tile(page, 'Secure Score')).toContainText('78% of max');
    await expect(tile(page, 'Exposure Score')).toContainText('24/100');
    await expect(tile(page, 'Exposure Score')).toContainText('Medium risk');
    for (const [key, count] of [['critical', '0'], ['high', '1'], ['medium', '1'], ['low', '1']])
      await expect(page.getByTestId(`severity-${key}`)).toHaveText(count);
    await expect(page.getByText('Monthly Vulnerability Attestation')).toBeVisible();
    await expect(page.getByText('12 files')).toBeVisible();
    await page.getByText('Quarterly Access Review').click();
    await expect(page).toHaveURL(/#\/reports\/quarterly-access$/);
    await expect(errorScreen(page)).toHaveCount(0);
    expect(pageErrors).toEqual([]);
  });

  test('POA&M lists the eight seeded items', async ({ page }) => {
    const pageErrors = await open(page, 'Admin');
    await page.getByRole('link', { name: 'POA&M' }).click();
    await expect(page.getByRole('heading', { name: 'POA&M' })).toBeVisible();
    await page.getByRole('tab', { name: /^All/ }).click();
    await expect(page.getByRole('tab', { name: /^All/ })).toHaveText('All (8)');
    const rows = page.getByRole('list', { name: 'POA&M items' }).getByRole('button', { name: /^Edit / });
    await expect(rows).toHaveCount(8);
    await expect(page.getByText('Implement password reuse history >= 24')).toBeVisible();
    await rows.first().click();
    await expect(page.getByRole('dialog', { name: 'Edit POA&M #1' })).toBeVisible();
    await page.getByRole('button', { name: 'Cancel' }).click();
    await expect(page.getByRole('dialog')).toHaveCount(0);
    await expect(errorScreen(page)).toHaveCount(0);
    expect(pageErrors).toEqual([]);
  });

  test('the documents page opens both kinds of the library', async ({ page }) => {
    const pageErrors = await open(page, 'Admin');
    await page.getByRole('link', { name: 'Documents' }).click();
    await expect(page.getByText('Policy templates. Click Generate', { exact: false })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Templates' })).toBeVisible();
    await page.getByRole('tab', { name: 'Procedures' }).click();
    await expect(page.getByText('Procedure templates. Generated procedures', { exact: false })).toBeVisible();
    await expect(errorScreen(page)).toHaveCount(0);
    expect(pageErrors).toEqual([]);
  });

  test('the standard user lands on the onboarding checklist', async ({ page }) => {
    const pageErrors = await open(page, 'Standard User');
    await expect(page.getByRole('heading', { level: 1 })).toHaveText(/^Good (morning|afternoon|evening), Sam$/);
    const mine = await fromDemo<{ summary: { done: number; total: number }; tasks: { title: string }[] }>(page, '/api/onboarding/my-tasks');
    expect(mine.tasks.length).toBeGreaterThan(0);
    await expect(page.getByText(`${mine.summary.done} of ${mine.summary.total} tasks complete`)).toBeVisible();
    for (const task of mine.tasks) await expect(page.getByText(task.title, { exact: true })).toBeVisible();
    await page.getByText('Read the Acceptable Use Policy').click();
    const dialog = page.getByRole('dialog', { name: 'Read the Acceptable Use Policy' });
    await expect(dialog.getByText('CMMC mapping:')).toBeVisible();
    await dialog.getByRole('button', { name: 'Close', exact: true }).click();
    await expect(page.getByRole('dialog')).toHaveCount(0);
    await go(page, '/documents');
    await expect(page.getByRole('heading', { name: /^Policies \(\d+\)$/ })).toBeVisible();
    await expect(errorScreen(page)).toHaveCount(0);
    expect(pageErrors).toEqual([]);
  });
});
