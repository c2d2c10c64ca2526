import type { Page } from '@playwright/test';
import { expect, test, type App } from './support/app';

// Links that leave the client: on the security, setup and PIM pages of the built demo, every one leads
// to a real address, and a sign-in the demo cannot make is stood in for in the page.

// Hosts reserved for examples and documentation, or the product's own made-up ones: never a link target.
const INVENTED_HOST = /(^|\.)(example|test|invalid|localhost)$|(^|\.)example\.(com|org|net)$|rizovor/;
const standIn = (page: Page) => page.locator('dialog[data-demo-sign-in]');

// The page's own links; the demo banner's vendor site is a setting of the build.
async function externalLinks(page: Page): Promise<string[]> {
  const hrefs = await page.locator('main a[href]').evaluateAll((links) => links.map((a) => (a as HTMLAnchorElement).href));
  return hrefs.filter((href) => /^https?:/.test(href) && new URL(href).origin !== new URL(page.url()).origin);
}

async function expectRealLinks(page: Page): Promise<void> {
  const links = await externalLinks(page);
  expect(links.length).toBeGreaterThan(0);
  for (const href of links) expect(new URL(href).hostname, href).not.toMatch(INVENTED_HOST);
}

async function hrefOf(app: App, name: string | RegExp): Promise<string> {
  const link = app.page.getByRole('link', { name }).first();
  await expect(link).toBeVisible();
  return (await link.getAttribute('href')) ?? '';
}

test.describe('links that leave the client', () => {
  test("the security center's portal and documentation links go to Microsoft's government cloud", async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/security' });

    await page.getByRole('button', { name: /^Deployment History/ }).click();
    const history = page.getByRole('list', { name: 'Deployments' });
    await history.getByRole('listitem').filter({ hasText: 'CMMC-Baseline-ASR' }).getByRole('button').first().click();
    expect(await hrefOf(app, /^Open in portal/)).toBe('https://intune.microsoft.us/#view/Microsoft_Intune_DeviceSettings/DevicesMenu/~/configuration');
    await expectRealLinks(page);

    await page.getByRole('tab', { name: /^Alerts/ }).click();
    const ransomware = page.getByRole('list', { name: 'Alerts' }).getByRole('listitem').filter({ hasText: 'Ransomware behavior detected' });
    await ransomware.getByRole('button', { name: /Ransomware behavior detected/ }).click();
    expect(await hrefOf(app, 'Open in Defender portal →')).toBe('https://security.microsoft.us/alerts/al-4');
    await expectRealLinks(page);

    await page.getByRole('tab', { name: /^Diagnostics/ }).click();
    const legacy = page.getByRole('list', { name: 'Policy health' }).getByRole('listitem').filter({ hasText: 'Legacy antivirus and password hardening' });
    await legacy.getByRole('button', { name: /Legacy antivirus and password hardening/ }).click();
    expect(await hrefOf(app, /^Microsoft docs/)).toMatch(/^https:\/\/learn\.microsoft\.com\//);
    expect(await hrefOf(app, /^Open in Intune portal/)).toMatch(/^https:\/\/intune\.microsoft\.us\//);
    const baseline = page.getByRole('region', { name: 'M365 Baseline Security' });
    const portal = async (item: string) => (await baseline.getByRole('listitem', { name: item }).getByRole('link', { name: 'Portal' }).getAttribute('href')) ?? '';
    expect(await portal('Legacy authentication blocked')).toMatch(/^https:\/\/entra\.microsoft\.us\//);
    expect(await portal('Mailbox auditing on for every mailbox')).toBe('https://admin.exchange.office365.us');
    await expectRealLinks(page);
  });

  test("the setup page's links are real, and Re-grant consent in the demo stands in for Microsoft's page and dates the grant", async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/setup' });
    await expect(page.getByRole('heading', { name: 'Setup & Onboarding' })).toBeVisible();
    const permissions = page.getByRole('button', { name: 'Required Azure AD App Permissions', exact: true });
    if ((await permissions.getAttribute('aria-expanded')) !== 'true') await permissions.click();

    const consentLink = await hrefOf(app, 'Grant Admin Consent (as Global Admin)');
    expect(new URL(consentLink).origin).toBe('https://login.microsoftonline.us');
    expect(await hrefOf(app, 'Open App Registration in Portal')).toMatch(/^https:\/\/entra\.microsoft\.us\/#view\//);
    await expectRealLinks(page);

    const today = await page.evaluate(() => new Date().toLocaleDateString());
    const grantedOn = page.getByText(/^Granted on /);
    await expect(grantedOn).toBeVisible();
    await expect(grantedOn).not.toContainText(`Granted on ${today}`);

    const tabs = page.context().pages().length;
    await page.getByRole('button', { name: 'Re-grant consent' }).click();
    await expect(standIn(page)).toBeVisible();
    await expect(standIn(page)).toContainText("Microsoft's admin-consent page");
    await expect(standIn(page).locator('code')).toHaveText(/^https:\/\/login\.microsoftonline\.us\/[^/]+\/adminconsent\?client_id=/);
    await expect(page.getByRole('button', { name: 'Waiting…' })).toBeVisible();
    await standIn(page).getByRole('button', { name: 'Accept' }).click();
    await expect(standIn(page)).toHaveCount(0);

    await expect(grantedOn).toContainText(`Granted on ${today}`);
    await expect(page.getByRole('button', { name: 'Re-grant consent' })).toBeVisible();
    expect(page.context().pages()).toHaveLength(tabs);
  });

  test("PIM's device-code link names Microsoft's government device login, and the demo shows what it would do there", async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/pim' });
    await page.getByRole('button', { name: 'Unlink' }).click();
    await page.getByRole('dialog', { name: 'Unlink Entra account' }).getByRole('button', { name: 'Unlink' }).click();
    await expect(page.getByText('Link your Entra account to view pending approvals.')).toBeVisible();

    // Timers stand still while the sign-in page is looked at; then the poll links the account.
    await page.clock.pauseAt(Date.now() + 60_000);
    await page.getByRole('button', { name: 'Link Entra Account' }).click();
    const link = page.getByRole('link', { name: 'https://microsoft.com/deviceloginus' });
    await expect(link).toHaveAttribute('href', 'https://microsoft.com/deviceloginus');
    await expectRealLinks(page);
    await link.click();
    await expect(standIn(page)).toContainText("Microsoft's device sign-in page");
    await expect(standIn(page)).toContainText('DEMO-LINK');
    await standIn(page).getByRole('button', { name: 'Close' }).click();
    await page.clock.runFor(3000);
    await expect(page.getByText('Linked to avery.lindqvist@democorp.example')).toBeVisible();
  });
});

test.describe('server file links opened other than by a plain click', () => {
  test('the address of a file link, opened in a new page, gives the file', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/poam' });
    const exportLink = page.getByRole('link', { name: 'Export CSV' });
    const href = (await exportLink.getAttribute('href')) ?? '';
    expect(href).not.toContain('token=');

    const tab = app.watch(await page.context().newPage()).page;
    await tab.goto(new URL(href, page.url()).href);
    await expect(tab).toHaveURL(/^blob:/);
    await expect(tab.locator('body')).toContainText('"ID","Control","Title","Description","Severity","Status","Target Date","Owner","Created","Closed"');
    await expect(tab.locator('body')).toContainText('"Implement password reuse history >= 24"');
    await tab.close();

    // A middle click opens the same address in a tab of its own.
    const opened = page.context().waitForEvent('page');
    await exportLink.click({ button: 'middle' });
    const middle = app.watch(await opened).page;
    await expect(middle).toHaveURL(/^blob:/);
    await expect(middle.locator('body')).toContainText('"ID","Control","Title"');
  });

  test("a file's address refuses the standard user what the server refuses them, in a new page too", async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Standard User', path: '/' });
    const tab = app.watch(await page.context().newPage()).page;
    await tab.goto(new URL('/demo/index.html?demo=1&file=%2Flogs%2Fexport%2Fmeeting&as=standard', page.url()).href);
    await expect(tab.getByRole('alert')).toHaveText('Admin access required.');
    await expect(tab).not.toHaveURL(/^blob:/);
  });
});
