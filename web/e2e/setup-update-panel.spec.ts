import { expect, test, type Page } from '@playwright/test';
import type { FakeBridgeConfig } from '../bridge/fake';
import { installFakeBridgeInPage } from '../bridge/fakeInPage';

const firstRun: FakeBridgeConfig['commands'] = { get_server_config: { value: { serverUrl: null } } };
const upToDate = { 'updater-check': [{ event: 'updater-status', payload: { status: 'UPTODATE' } }] };

/** The vendor's update endpoint, answering with the given status and body. */
async function vendorEndpoint(page: Page, status: number, body: unknown) {
  const requests: string[] = [];
  await page.route('https://*/api/desktop/update?*', (route) => {
    requests.push(route.request().url());
    return route.fulfill({
      status,
      contentType: 'application/json',
      headers: { 'access-control-allow-origin': '*' },
      body: body === null ? '' : JSON.stringify(body),
    });
  });
  return requests;
}

const panel = (page: Page) => page.getByTestId('update-panel');

test('the automatic check is silent, then shows "up to date" briefly', async ({ page }) => {
  const requests = await vendorEndpoint(page, 204, null);
  await installFakeBridgeInPage(page, { commands: firstRun, onEmit: upToDate });
  await page.goto('index.html');
  await expect(panel(page)).toHaveText("You're on the latest version.", { timeout: 8000 });
  expect(requests).toHaveLength(1);
  expect(new URL(requests[0]).searchParams.get('current')).toBe('1.0.42');
  await expect(panel(page)).toBeEmpty({ timeout: 8000 });
});

test('a version known only to the vendor endpoint gets the download page, never an install', async ({ page }) => {
  await vendorEndpoint(page, 200, { version: '1.1.0', url: 'ignored' });
  const bridge = await installFakeBridgeInPage(page, { commands: firstRun, onEmit: upToDate });
  await page.goto('index.html');
  await expect(page.getByLabel('Server URL')).toBeFocused();
  await expect.poll(() => bridge.emit('manual-update-check', null)).toBe(true);
  await expect(panel(page).getByRole('link', { name: 'Open download page' })).toBeVisible();
  await expect(panel(page)).toContainText('v1.1.0');
  await expect(panel(page)).toContainText('Auto-updater could not apply this version. Use the manual download link below.');
  await expect(panel(page).getByRole('button', { name: 'Install & restart' })).toHaveCount(0);
});

test('a signed update installs with progress and then asks for the relaunch', async ({ page }) => {
  await vendorEndpoint(page, 204, null);
  const bridge = await installFakeBridgeInPage(page, {
    commands: firstRun,
    onEmit: {
      'updater-check': [{ event: 'updater-available', payload: { version: '1.0.43', date: null, body: 'Fixes.' } }],
      'updater-install': [
        { event: 'updater-status', payload: { status: 'PENDING' } },
        { event: 'updater-download-progress', payload: { chunkLength: 512, contentLength: 2048 }, delayMs: 100 },
        { event: 'updater-status', payload: { status: 'DONE' }, delayMs: 1500 },
      ],
    },
  });
  await page.goto('index.html');
  await page.getByRole('button', { name: 'Check for updates' }).click();
  await panel(page).getByRole('button', { name: 'Install & restart' }).click();
  await expect(panel(page)).toContainText('Downloading and verifying signature...');
  await expect(panel(page).getByRole('progressbar')).toHaveAttribute('aria-valuenow', '25');
  // The fake's last notice comes 1.5 s later; a loaded machine may stretch that well beyond the default wait.
  await expect(panel(page)).toHaveText('Update applied. Restarting...', { timeout: 15000 });
  await expect.poll(() => bridge.calls().some((call) => call.kind === 'relaunch')).toBe(true);
  await expect(panel(page)).toHaveText('Update applied. Restarting...');
});
