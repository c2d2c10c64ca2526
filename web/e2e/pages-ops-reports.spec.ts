import { rmSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, test, type App } from './support/app';
import { pageStoreServer } from './support/pageStoreServer';
import { sentRequests, tapDemoFetch } from './support/demoFetchTap';

test.use({ baseURL: pageStoreServer.url });

// Reads everything a report's own script could reach from inside the viewer and writes it into the report.
const PROBE = `
  const read = (what) => { try { return String(what()); } catch (e) { return 'blocked ' + e.name; } };
  const probe = document.createElement('p');
  probe.id = 'probe';
  probe.textContent = [
    'token=' + read(() => localStorage.getItem('token')),
    'parentToken=' + read(() => parent.localStorage.getItem('token')),
    'parentPage=' + read(() => parent.document.title),
    'cookie=' + read(() => document.cookie),
  ].join('; ');
  document.body.append(probe);
`;

// Opens a report whose document also loads `probe`, fills its signature fields and saves the signed copy.
async function signAndSave(app: App, probe: string) {
  const { page } = app;
  // The browser test's own start-up scripts run in every frame; in the report's frame, which has
  // no storage, they fail. That failure is the sandbox at work, not an error of the page.
  app.allowPageError(/The document is sandboxed and lacks the 'allow-same-origin' flag/);
  await tapDemoFetch(page, { reportScript: probe });
  await app.openDemo({ path: '/reports/quarterly-access' });
  const token = await page.evaluate(() => localStorage.getItem('token'));
  expect(token).toBeTruthy();

  // The signed-off PDF can only be downloaded; the HTML report opens in the viewer.
  // The demo names its files after the month they were written in, a few weeks before today.
  await expect(page.getByRole('button', { name: /^Download quarterly-access_\d{4}-\d{2}_signoff\.pdf$/ })).toHaveCount(1);
  await expect(page.getByRole('button', { name: /^View quarterly-access_\d{4}-\d{2}_signoff\.pdf$/ })).toHaveCount(0);
  await expect(page.getByText(/^\d{4}-\d{2} · 2\.0 MB/)).toBeVisible();
  const viewed = page.getByRole('button', { name: /^View quarterly-access_\d{4}-\d{2}\.html$/ }).first();
  const name = (await viewed.getAttribute('aria-label'))!.replace(/^View /, '');
  await viewed.click();
  const report = page.frameLocator(`iframe[title="${name}"]`);
  await expect(report.getByText('Sample Report (Demo)')).toBeVisible();
  await expect(report.locator('#probe')).toContainText('token=blocked SecurityError');

  await report.getByLabel('Reviewer name').fill('Jo "Signer" <Doe>');
  await report.getByLabel('Title').fill('ISSO');
  await report.getByLabel('I attest to the accuracy of this report.').check();
  await page.getByRole('button', { name: 'Save Signed' }).click();
  await expect(page.getByText(new RegExp(`^Saved to Evidence/Signed/${name.replace(/\.html$/, '')}_signed_\\d{4}-\\d{2}-\\d{2}\\.html$`))).toBeVisible();

  const saved = (await sentRequests(page)).filter((r) => r.url.endsWith('/save-signed'));
  expect(saved).toHaveLength(1);
  expect(saved[0].body.originalName).toBe(name);
  const html = String(saved[0].body.html);
  expect(html.startsWith('<!DOCTYPE html>\n<html')).toBe(true);
  // The filled fields are kept; the listener the page added is not.
  const copy = await page.evaluate((markup) => {
    const doc = new DOMParser().parseFromString(markup, 'text/html');
    const field = (name: string) => doc.querySelector(`[name="${name}"]`) as HTMLInputElement;
    return {
      reviewer: field('reviewer').value,
      title: field('reviewerTitle').value,
      attested: field('attested').checked,
      bridges: doc.querySelectorAll('script[data-rizovor-report-bridge]').length,
      probe: doc.getElementById('probe')?.textContent ?? '',
    };
  }, html);
  expect(copy).toMatchObject({ reviewer: 'Jo "Signer" <Doe>', title: 'ISSO', attested: true, bridges: 0 });
  // The report's script ran, and got no token, no page of the client and no cookie.
  expect(copy.probe).toBe('token=blocked SecurityError; parentToken=blocked SecurityError; parentPage=blocked SecurityError; cookie=blocked SecurityError');
  expect(html).not.toContain(token!);
}

test.describe('reports in the demo', () => {
  test('Run Now streams to its end and the new file joins the list', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/reports' });
    const card = page.getByRole('listitem').filter({ hasText: 'Monthly Vulnerability Attestation' });
    await expect(card).toContainText('12 reports');
    await card.getByRole('link', { name: 'View Monthly Vulnerability Attestation' }).click();
    await app.settle();

    await page.getByRole('button', { name: 'Run Now' }).click();
    const log = page.getByRole('log', { name: 'Script output' });
    await expect(log).toContainText('Script finished with exit code 0');
    await expect(log.locator('[data-line-type]').first()).toHaveText('Starting script...');
    await expect(log.locator('[data-line-type="stderr"]')).toHaveCount(1);
    await expect(page.getByRole('button', { name: 'Run Now' })).not.toHaveAttribute('aria-busy', 'true');
    const today = new Date().toISOString().slice(0, 10);
    await expect(page.getByText(new RegExp(`^monthly-vulnerability_${today}_\\d{6}\\.html$`))).toBeVisible();

    await page.getByRole('link', { name: 'Back to reports' }).click();
    await app.settle();
    await expect(card).toContainText('13 reports');
  });

  test('a report is signed and saved; its own script reaches nothing of the client', async ({ app }) => {
    // Requests of a frame without an origin pass by the browser test's routing, so the probe is a
    // real file of the served page store, on the client's own origin as a report's script would be.
    const probeName = `e2e-report-probe-${test.info().workerIndex}-${Date.now()}.js`;
    const probeFile = fileURLToPath(new URL(`../../shell/assets/${probeName}`, import.meta.url));
    writeFileSync(probeFile, PROBE);
    try {
      await signAndSave(app, `${pageStoreServer.url}/${probeName}`);
    } finally {
      rmSync(probeFile, { force: true });
    }
  });

  test('schedules: a custom expression is sent as typed, then toggled and deleted', async ({ app }) => {
    const { page } = app;
    await tapDemoFetch(page, {});
    await app.openDemo({ path: '/reports' });
    await expect(page.getByText('No scheduled reports.', { exact: false })).toBeVisible();
    await page.getByRole('button', { name: 'New Schedule' }).click();
    const save = page.getByRole('button', { name: 'Save Schedule' });
    await expect(save).toBeDisabled();
    await page.getByLabel('Report', { exact: true }).selectOption({ label: 'Incident Summary' });
    await page.getByLabel('Schedule', { exact: true }).selectOption({ label: 'Custom...' });
    await page.getByLabel('Schedule expression').fill('@weekly fri 17:30');
    await save.click();
    await expect(page.getByText(/^@weekly fri 17:30 - next: [^?]/)).toBeVisible();
    const added = (await sentRequests(page)).find((r) => r.url.endsWith('/reports/scheduler/rules'));
    expect(added?.body).toEqual({ reportTypeId: 'incident-summary', cron: '@weekly fri 17:30', enabled: true });

    await page.getByRole('button', { name: 'Disable schedule for Incident Summary' }).click();
    await expect(page.getByRole('button', { name: 'Enable schedule for Incident Summary' })).toHaveAttribute('aria-pressed', 'false');
    await page.getByRole('button', { name: 'Delete schedule for Incident Summary' }).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Delete' }).click();
    await expect(page.getByText('No scheduled reports.', { exact: false })).toBeVisible();
  });

  test('a type filled from outside shows its note and the export snippet; a compliance reader reads reports too', async ({ app }) => {
    const { page } = app;
    await tapDemoFetch(page, { grant: ['complianceView'] });
    await app.openDemo({ role: 'Standard User', path: '/reports/purview-export' });
    await expect(page.getByText('No report files found yet.')).toBeVisible();
    await expect(page.getByText('Filled by the daily Purview audit-log export task', { exact: false })).toBeVisible();
    await expect(page.getByText('Local copy saved:', { exact: false })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Run Now' })).toHaveCount(0);
  });
});
