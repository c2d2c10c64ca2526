import { readFile } from 'node:fs/promises';
import { seriousFindings } from './support/accessibilityCheck';
import type { Page } from '@playwright/test';
import { expect, test, type App } from './support/app';
import { pageStoreServer } from './support/pageStoreServer';

// The setup page on the built demo: health, kits, network guidance, the configuration record and the wizard.
test.use({ baseURL: pageStoreServer.url });

const SECRET = 'Zq8~demo-client-secret-value';
const PASSPHRASE = 'correct horse battery';

const section = (page: Page, title: string) => page.getByRole('button', { name: title, exact: true });

async function openSection(page: Page, title: string) {
  const header = section(page, title);
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
}

// Everything the page could have left behind where a secret must never be.
async function tracesOf(app: App, secrets: string[]) {
  const consoleLines: string[] = [];
  app.page.on('console', (m) => consoleLines.push(m.text()));
  return async () => {
    const kept = await app.page.evaluate(() => JSON.stringify({ local: { ...localStorage }, session: { ...sessionStorage }, cookie: document.cookie }));
    const places = [app.page.url(), kept, ...consoleLines].join('\n');
    for (const secret of secrets) expect(places).not.toContain(secret);
  };
}

async function openSetup(app: App) {
  await app.openDemo({ role: 'Admin', path: '/setup' });
  await expect(app.page.getByRole('heading', { name: 'Setup & Onboarding' })).toBeVisible();
}

test.describe('setup page in the demo', () => {
  test('shows the install health and judges the server address', async ({ app }) => {
    const { page } = app;
    await openSetup(app);
    const health = page.getByRole('region', { name: 'Install Health' });
    await expect(health).toContainText('Uptime1d 0h');
    await expect(health).toContainText('DB size2.3 MB');
    await expect(health).toContainText('Token keyPresent');
    await expect(health).toContainText('Public keyPinned');
    // The demo is served from 127.0.0.1: a loopback address, internal only, port from the address.
    await expect(page.getByRole('button', { name: /Networking & CMMC Compliance/ })).toContainText('Internal only');
    await section(page, 'Networking & CMMC Compliance Internal only').click();
    await expect(page.getByText('Internal-only install detected')).toBeVisible();
    const port = new URL(pageStoreServer.url).port;
    await page.getByText('Windows Firewall - LAN-only', { exact: false }).click();
    await expect(page.getByText(`localport=${port} remoteip=192.168.1.0/24`)).toBeVisible();
  });

  test('saves the configuration, keeps the secret out of sight, previews and applies it to the scripts', async ({ app }) => {
    const { page } = app;
    await page.clock.install();
    await openSetup(app);
    const leftBehind = await tracesOf(app, [SECRET]);
    const secret = page.getByLabel('Client Secret');
    await expect(secret).toHaveValue('');
    await expect(page.getByText('Secret set', { exact: true })).toBeVisible();
    await page.getByLabel('Short Name / Abbreviation').fill('DEMO-X');
    await page.getByRole('button', { name: /Level 1/ }).click();
    await secret.fill(SECRET);
    await expect(secret).toHaveAttribute('type', 'password');
    await page.getByRole('button', { name: 'show' }).click();
    await expect(secret).toHaveAttribute('type', 'text');
    await page.getByRole('button', { name: 'hide' }).click();
    // The button says "Saved!" for a few seconds; time stands still while it is read.
    await app.pauseClock();
    await page.getByRole('button', { name: 'Save Config' }).click();
    await expect(page.getByRole('button', { name: 'Saved!' })).toBeVisible();
    await page.clock.resume();
    await expect(secret).toHaveValue('');

    // Kept while the demo is open: leave the page and come back.
    await app.goto('/');
    await app.goto('/setup');
    await expect(page.getByLabel('Short Name / Abbreviation')).toHaveValue('DEMO-X');
    await expect(page.getByRole('button', { name: /Level 1/ })).toHaveAttribute('aria-pressed', 'true');
    await expect(page.getByLabel('Client Secret')).toHaveValue('');

    await page.getByRole('button', { name: 'Preview Changes' }).click();
    const preview = page.getByRole('dialog', { name: 'Script Update Preview' });
    await expect(preview).toContainText('Send-ComplianceReport.ps1');
    await expect(preview).toContainText('Tenant ID → 00000000-0000-0000-0000-000000000000');
    await expect(preview).toContainText('Client Secret → •••••••• (hidden)');
    await preview.getByRole('button', { name: 'Apply to 3 scripts' }).click();
    const banner = page.getByRole('status').filter({ hasText: 'Applied to 3 of 4 scripts' });
    await expect(banner).toContainText('Get-IntuneDeviceInventory.ps1 Already up to date');

    await page.getByRole('button', { name: 'Preview Changes' }).click();
    await expect(preview).toContainText('No matching replacements found in scripts.');
    await expect(preview.getByRole('button', { name: 'Apply to 0 scripts' })).toBeDisabled();
    await preview.getByRole('button', { name: 'Cancel' }).click();
    await app.settle();
    await leftBehind();
  });

  test('a chosen group fills its ID and name, and "- Select a group -" clears both', async ({ app }) => {
    const { page } = app;
    await openSetup(app);
    const picker = page.getByLabel('Select Intune Device Group');
    await picker.selectOption({ label: 'CMMC-Finance' });
    await expect(page.getByLabel('Group ID (auto-filled)')).toHaveValue('grp-1');
    await expect(page.getByText('✓ Selected: CMMC-Finance')).toBeVisible();
    await picker.selectOption({ label: '- Select a group -' });
    await expect(page.getByLabel('Group ID (auto-filled)')).toHaveValue('');
    await expect(page.getByText(/Selected:/)).toHaveCount(0);
  });

  test('the wizard runs to done, and its second run fails with the message', async ({ app }) => {
    const { page } = app;
    await page.clock.install();
    await openSetup(app);
    await openSection(page, 'Required Azure AD App Permissions');
    // Time stands still while the waiting state is read, however slow the machine is.
    await app.pauseClock();
    await expect(page.getByText('Tenant 00000000-0000-0000-0000-000000000000 is linked.', { exact: false })).toBeVisible();

    await page.getByRole('button', { name: 'Re-run Setup Wizard' }).click();
    const wizard = page.getByRole('dialog', { name: 'Rizovor First-Run Setup' });
    await wizard.getByRole('button', { name: 'Start sign-in as Global Admin' }).click();
    await expect(wizard.getByTestId('wizard-user-code')).toHaveText(/^[A-Z]{4}-[A-Z]{4}$/);
    await expect(wizard).toContainText('Waiting for you to complete sign-in…');
    // Each poll is asked for once the last answer is in, so time flows again for the two it takes.
    await page.clock.resume();
    await page.clock.runFor(6_000);
    await expect(wizard).toContainText('Tenant provisioned');
    await expect(wizard).toContainText('Display Name: Rizovor');
    await wizard.getByRole('button', { name: 'Done' }).click();
    await expect(wizard).toHaveCount(0);

    await page.getByRole('button', { name: 'Re-run Setup Wizard' }).click();
    await wizard.getByRole('button', { name: 'Start sign-in as Global Admin' }).click();
    await expect(wizard.getByTestId('wizard-user-code')).toBeVisible();
    await page.clock.runFor(6_000);
    await expect(wizard).toContainText('Setup failed');
    await expect(wizard.getByRole('alert')).toContainText('AADSTS50105');
    await wizard.getByRole('button', { name: 'Try Again' }).click();
    await expect(wizard.getByRole('button', { name: 'Start sign-in as Global Admin' })).toBeVisible();
    await wizard.getByRole('button', { name: 'Close' }).click();
    await expect(wizard).toHaveCount(0);
  });

  test('the repairs patch the registration directly, and through a Global Admin sign-in that is polled to its end', async ({ app }) => {
    const { page } = app;
    await page.clock.install();
    await openSetup(app);
    await openSection(page, 'Required Azure AD App Permissions');
    await page.getByRole('button', { name: 'Repair (auto)' }).click();
    const repaired = page.getByRole('status').filter({ hasText: 'App registration repaired.' });
    await expect(repaired).toContainText('Added the missing application permission Policy.Read.All');
    await expect(repaired.getByRole('link', { name: 'Grant Admin Consent (as Global Admin)' })).toHaveAttribute('href', /^https:\/\//);

    await app.pauseClock();
    await page.getByRole('button', { name: 'Repair (Global Admin sign-in)' }).click();
    await expect(page.getByText('Sign in as Global Admin to authorize the repair')).toBeVisible();
    await page.clock.resume();
    await page.clock.runFor(6_000);
    await expect(page.getByRole('status').filter({ hasText: 'applied as Global Admin.' })).toContainText('Granted admin consent for 3 missing permissions');
  });

  test('the live probe tints the missing permissions; a Graph path to another host is refused', async ({ app }) => {
    const { page } = app;
    await openSetup(app);
    await openSection(page, 'Required Azure AD App Permissions');
    await page.getByRole('button', { name: 'Check Live Status' }).click();
    await expect(page.getByText('3 of 12 tested permissions failed.', { exact: false })).toBeVisible();
    await expect(page.locator('[data-mark="failed"]')).toHaveCount(3);

    const path = page.getByLabel('Graph path');
    await path.fill('https://elsewhere.example/v1.0/users');
    await page.getByRole('button', { name: 'Run Query' }).click();
    await expect(page.getByRole('alert').filter({ hasText: 'not a full address' })).toBeVisible();
    await page.getByRole('button', { name: '/users?$top=5' }).click();
    await page.getByRole('button', { name: 'Run Query' }).click();
    await expect(page.getByText('✓ 200 OK - 5 records returned')).toBeVisible();
  });

  test('downloads the connector kit as a file, and an address without a scheme makes the link inert', async ({ app }) => {
    const { page } = app;
    await openSetup(app);
    const kits = page.getByRole('region', { name: 'Deployment Kits' });
    const url = kits.getByLabel('Primary URL employees will connect to');
    await url.fill('rizovor.democorp.example');
    await expect(kits.getByText('URL must start with http:// or https://')).toBeVisible();
    await expect(kits.getByRole('link', { name: /Download Connector Kit/ })).toHaveAttribute('aria-disabled', 'true');
    await url.fill('https://rizovor.democorp.example/');
    const download = page.waitForEvent('download');
    await kits.getByRole('link', { name: /Download Connector Kit/ }).click();
    expect((await download).suggestedFilename()).toBe('Rizovor-Connector-Kit.zip');
  });

  test('exports a primary kit and imports it back; a second import only offers "Reset Form"', async ({ app }, testInfo) => {
    const { page } = app;
    await openSetup(app);
    const leftBehind = await tracesOf(app, [PASSPHRASE]);
    const kits = page.getByRole('region', { name: 'Deployment Kits' });
    await kits.getByRole('tab', { name: 'Primary - Export' }).click();
    await kits.getByLabel('Passphrase (12+ chars)').fill('elevenchars');
    await kits.getByLabel('Confirm passphrase').fill('elevenchars');
    await kits.getByRole('button', { name: 'Export Encrypted Kit' }).click();
    await expect(kits.getByText('Passphrase must be at least 12 characters.')).toBeVisible();

    await kits.getByLabel('Passphrase (12+ chars)').fill(PASSPHRASE);
    await kits.getByLabel('Confirm passphrase').fill(PASSPHRASE);
    const download = page.waitForEvent('download');
    await kits.getByRole('button', { name: 'Export Encrypted Kit' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toMatch(/^rizovor-deployment-\d{4}-\d{2}-\d{2}\.json$/);
    const saved = testInfo.outputPath(file.suggestedFilename());
    await file.saveAs(saved);
    expect(JSON.parse(await readFile(saved, 'utf8'))).toMatchObject({ version: 1, cipher: 'AES-256-GCM' });
    expect(await readFile(saved, 'utf8')).not.toContain(PASSPHRASE);
    await expect(kits.getByText('Exported. Send the file + passphrase', { exact: false })).toBeVisible();
    await expect(kits.getByLabel('Passphrase (12+ chars)')).toHaveValue('');

    await kits.getByRole('tab', { name: 'Primary - Import' }).click();
    await kits.getByLabel('Kit file (.json)').setInputFiles({ name: 'broken.json', mimeType: 'application/json', buffer: Buffer.from('{"version": 1,') });
    await kits.getByLabel('Passphrase', { exact: true }).fill(PASSPHRASE);
    await kits.getByRole('button', { name: 'Import Kit' }).click();
    await expect(kits.getByText('Kit file is not valid JSON.')).toBeVisible();

    const importKit = async () => {
      await kits.getByLabel('Kit file (.json)').setInputFiles(saved);
      await kits.getByLabel('Passphrase', { exact: true }).fill(PASSPHRASE);
      await kits.getByRole('button', { name: 'Import Kit' }).click();
      await expect(kits.getByText('Import complete')).toBeVisible();
    };
    await importKit();
    await expect(kits).toContainText('Users created: 0, updated: 8 (of 8 in kit)');
    await expect(kits).toContainText(`File on disk: ${file.suggestedFilename()}`);
    await kits.getByRole('button', { name: 'Done - Start Using Rizovor' }).click();
    await expect(kits.getByText('Import complete')).toHaveCount(0);

    await importKit();
    await expect(kits.getByText('Some imports failed')).toBeVisible();
    await expect(kits.getByRole('button', { name: 'Done - Start Using Rizovor' })).toHaveCount(0);
    await kits.getByRole('button', { name: 'Reset Form' }).click();
    await expect(kits.getByLabel('Kit file (.json)')).toHaveValue('');
    await leftBehind();
  });

  test('the scheduled tasks register the missing ones', async ({ app }) => {
    const { page } = app;
    await openSetup(app);
    await openSection(page, 'Scheduled Tasks');
    await page.getByRole('button', { name: 'Check Status' }).click();
    await expect(page.getByText('Missing', { exact: true })).toHaveCount(2);
    await expect(page.getByText('CMMC-OldEvidenceExport')).toBeVisible();
    await page.getByRole('button', { name: 'Register All Tasks' }).click();
    await expect(page.getByText('Registered 4 tasks successfully.')).toBeVisible();
    await expect(page.getByText('Missing', { exact: true })).toHaveCount(0);
  });

  test('every section and panel opened, and the wizard, have no serious accessibility finding', async ({ app }) => {
    test.slow();
    const { page } = app;
    await openSetup(app);
    await page.getByRole('button', { name: /Networking & CMMC Compliance/ }).click();
    for (const title of ['Script & File Paths', 'Required Azure AD App Permissions', 'Scheduled Tasks', 'New Company Onboarding Guide']) await openSection(page, title);
    await page.getByRole('button', { name: 'Check Live Status' }).click();
    await page.getByRole('button', { name: 'Check Status' }).click();
    await expect(page.getByText('3 of 12 tested permissions failed.', { exact: false })).toBeVisible();
    expect(await seriousFindings(page)).toEqual([]);
    await page.getByRole('button', { name: 'Re-run Setup Wizard' }).click();
    await expect(page.getByRole('dialog', { name: 'Rizovor First-Run Setup' })).toBeVisible();
    expect(await seriousFindings(page)).toEqual([]);
  });

  test('the standard user gets the no-access state', async ({ app }) => {
    await app.openDemo({ role: 'Standard User', path: '/setup' });
    await expect(app.page.getByRole('heading', { name: "You don't have access to this page." })).toBeVisible();
    await expect(app.page.getByRole('region', { name: 'Deployment Kits' })).toHaveCount(0);
    await expect(app.navLink('Setup')).toHaveCount(0);
  });
});

test('against a server without the setup answers, the page shows the error with "Retry"', async ({ app }) => {
  app.allowConsoleError(/status of 404/);
  await app.openClient({ as: 'admin', path: '/setup' });
  const failure = app.page.getByRole('alert').filter({ hasText: 'No test answer for GET /api/setup' });
  await expect(failure).toBeVisible();
  await expect(failure.getByRole('button', { name: 'Retry' })).toBeVisible();
  await expect(app.page.getByRole('region', { name: 'Install Health' })).toContainText('No test answer for GET /api/health');
});
