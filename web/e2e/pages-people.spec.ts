import { readFile } from 'node:fs/promises';
import { seriousFindings } from './support/accessibilityCheck';
import type { Page } from '@playwright/test';
import { clientServer } from './support/clientServer';
import { tapDemoFetch } from './support/demoFetchTap';
import { expect, test, type App } from './support/app';
import { failNext } from './support/failNext';

// Compliance logs, training with its tabletop exercises, and joiner/mover/leaver records, on the built demo.

const demoFile = (page: Page) => page.locator('dialog[data-demo-file]');

// A failed first load shows the server's message with "Retry", which then loads the view.
async function expectRetried(app: App, route: string, apiPath: string, loaded: RegExp) {
  const { page } = app;
  await app.openDemo({ path: '/' });
  await failNext(page, apiPath, 'Store unavailable');
  await app.goto(route);
  await expect(page.getByText('Store unavailable')).toBeVisible();
  await page.getByRole('button', { name: 'Retry' }).click();
  await expect(page.getByText(loaded).first()).toBeVisible();
  await expect(page.getByText('Store unavailable')).toHaveCount(0);
}

// The view as it stands has no serious or critical accessibility finding.
async function expectAccessible(page: Page) {
  expect(await seriousFindings(page)).toEqual([]);
}

async function openTab(app: App, name: string) {
  await app.page.getByRole('tab', { name, exact: true }).click();
  await app.expectNothingLoading();
}

test.describe('compliance logs', () => {
  test('an entry refused, one warned, overridden and exported', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/logs' });

    // A seeded entry whose marking the screening refuses: the editor keeps every typed value.
    await openTab(app, 'Training Session Log');
    await page.getByRole('button', { name: /^Handling drawings for the bracket contract/ }).click();
    const edit = page.getByRole('dialog', { name: 'Edit Entry #log-5' });
    await edit.getByLabel('Topic').fill('Handling drawings (refresher)');
    await edit.getByRole('button', { name: 'Save Changes' }).click();
    await expect(edit.getByRole('alert')).toHaveText('CUI marker detected - refused to save. Fields: roster. Examples: "CUI//".');
    await expect(edit.getByLabel('Topic')).toHaveValue('Handling drawings (refresher)');
    await expect(edit.getByLabel('Roster')).toHaveValue(/CUI\/\/SP-CTI/);
    await edit.getByRole('button', { name: 'Cancel' }).click();

    // A new incident that mentions a soft hint: held back, "Edit" hides the warning, the override saves it.
    await openTab(app, 'Security Incident Log');
    await page.getByRole('button', { name: 'New Entry' }).click();
    const editor = page.getByRole('dialog', { name: 'New Security Incident' });
    await editor.getByRole('button', { name: 'Create Entry' }).click();
    await expect(editor.getByRole('alert')).toHaveText('Required field missing: Title');
    await editor.getByLabel('Title').fill('=HYPERLINK("http://x.example")');
    await editor.getByLabel('Detected').fill('2026-12-01');
    await editor.getByLabel('Severity').selectOption('High');
    await editor.getByLabel('Response').fill('Vendor asked about the F-35 program by phone.');
    await editor.getByRole('button', { name: 'Create Entry' }).click();
    const warning = editor.getByRole('alert').filter({ hasText: 'Possible CUI references detected' });
    await expect(warning).toContainText('response: "');
    await expectAccessible(page);
    await warning.getByRole('button', { name: 'Edit' }).click();
    await expect(warning).toHaveCount(0);
    await editor.getByRole('button', { name: 'Create Entry' }).click();
    await editor.getByRole('button', { name: 'Save anyway (override)' }).click();
    await expect(editor).toHaveCount(0);
    await expect(page.getByRole('heading', { name: 'Entries (2)' })).toBeVisible();

    // The export is built in the page; the hostile title stays text.
    const saved = page.waitForEvent('download');
    await page.getByRole('link', { name: 'Export CSV' }).click();
    const download = await saved;
    expect(download.suggestedFilename()).toMatch(/^incident_log_\d{4}-\d{2}-\d{2}\.csv$/);
    const csv = await readFile((await download.path())!, 'utf8');
    expect(csv).toContain(`"'=HYPERLINK(""http://x.example"")"`);
    expect(csv).toContain('"Phishing e-mail posing as a prime contractor"');

    // Kept while the demo is open: away and back, the entry is still listed.
    await app.goto('/poam');
    await app.goto('/logs');
    await openTab(app, 'Security Incident Log');
    await expect(page.getByRole('button', { name: /^=HYPERLINK/ })).toBeVisible();

    // Deleted after a confirmation, and gone from the list.
    await page.getByRole('button', { name: /^Delete log entry #log-1\d\d$/ }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete log entry' });
    await expect(confirm).toContainText(/Permanently delete log entry #log-1\d\d\? This action is logged in the audit trail\./);
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(page.getByRole('heading', { name: 'Entries (1)' })).toBeVisible();
  });

  test('the standard user gets the no-access state and no entry, and the server refuses the delete', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/logs', role: 'Standard User' });
    await expect(page.getByRole('heading', { name: "You don't have access to this page." })).toBeVisible();
    await expect(page.getByRole('button', { name: /^Q3 compliance steering committee/ })).toHaveCount(0);
    const refused = await page.evaluate(() => fetch('/api/logs/log-1', { method: 'DELETE' }).then(async (r) => [r.status, (await r.json()).error]));
    expect(refused).toEqual([403, 'Admin access required.']);
  });

  test('a failed load shows the error with a retry', async ({ app }) => {
    app.allowConsoleError(/status of 404/);
    // The stand-in server answers the log types for the tour; here they are missing.
    await app.page.route('**/api/logs/types', (route) =>
      route.fulfill({ status: 404, contentType: 'application/json', body: JSON.stringify({ error: 'No test answer for GET /api/logs/types' }) }),
    );
    await app.openClient({ as: 'admin', path: '/logs' });
    await expect(app.page.getByRole('alert')).toContainText('No test answer for GET /api/logs/types');
    await expect(app.page.getByRole('button', { name: 'Retry' })).toBeVisible();
  });
});

test.describe('training', () => {
  test('a course read, its quiz failed, retaken and passed, and the roster shows the pass', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/training' });
    await page.getByRole('button', { name: /Security Awareness Basics/ }).click();
    await expect(page.getByText('Page 1 of 3')).toBeVisible();
    // The page's text is drawn once sanitized; the buttons below it move down then.
    await expect(page.getByText('Attackers target people first.')).toBeVisible();
    await expect(page.getByText('2 more pages to go')).toBeVisible();
    await page.getByRole('button', { name: 'Next' }).click();
    await expect(page.getByText('1 more page to go')).toBeVisible();
    await page.getByRole('button', { name: 'Next' }).click();
    await expect(page.getByText('2 questions · 80% to pass')).toBeVisible();
    await page.getByRole('button', { name: 'Take quiz' }).click();

    const submit = page.getByRole('button', { name: 'Submit quiz' });
    await expectAccessible(page);
    await page.getByLabel('Report it as phishing').check();
    await expect(submit).toBeDisabled();
    await page.getByLabel('Personal cloud storage').check();
    await submit.click();
    await expect(page.getByRole('heading', { name: 'Almost there' })).toBeVisible();
    await expect(page.getByText('You scored 50% (1 of 2 correct). 80% needed to pass.')).toBeVisible();

    await page.getByRole('button', { name: 'Re-read + retake' }).click();
    await expect(page.getByText('Page 3 of 3')).toBeVisible();
    await page.getByRole('button', { name: 'Take quiz' }).click();
    await expect(page.getByLabel('Report it as phishing')).not.toBeChecked();
    await expect(submit).toBeDisabled();
    await page.getByLabel('Report it as phishing').check();
    await page.getByLabel('Approved company systems only').check();
    await submit.click();
    await expect(page.getByRole('heading', { name: 'Course completed' })).toBeVisible();
    await page.getByRole('button', { name: 'Back to my training' }).last().click();
    await expect(page.getByRole('button', { name: /Security Awareness Basics/ })).toContainText('score 100%');

    await openTab(app, 'Roster');
    const block = page.getByRole('region', { name: 'Security Awareness Basics' });
    const row = block.getByRole('row', { name: /Avery Lindqvist/ });
    await expect(row).toContainText('100%');
    await expect(row).not.toContainText('not yet');
    await expect(page.getByRole('region', { name: 'Handling CUI' }).getByText(/^expired /).first()).toBeVisible();
  });

  test('a course edited in the catalog: a failed save keeps the edits, the next one keeps the course', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/training' });
    await openTab(app, 'Catalog (edit)');
    await page.getByRole('button', { name: /^Security Awareness Basics/ }).click();
    await expect(page.getByRole('heading', { name: 'Editing: Security Awareness Basics' })).toBeVisible();

    await page.getByRole('button', { name: 'Add page' }).click();
    await page.getByRole('button', { name: '4. New section' }).click();
    await page.getByRole('button', { name: 'Move earlier' }).click();
    await expect(page.getByRole('button', { name: '3. New section' })).toHaveAttribute('aria-pressed', 'true');
    await page.getByLabel('Page title').fill('Working with suppliers');
    await page.getByLabel('Validity (days)').fill('180');
    await expectAccessible(page);

    const save = page.getByRole('button', { name: 'Save', exact: true });
    await failNext(page, '/api/training/courses/security-awareness', 'Store unavailable');
    await save.click();
    await expect(page.getByText('Store unavailable')).toBeVisible();
    await expect(page.getByLabel('Page title')).toHaveValue('Working with suppliers');
    await save.click();
    await expect(page.getByText('Store unavailable')).toHaveCount(0);
    await expect(save).not.toHaveAttribute('aria-busy', 'true');

    await page.getByRole('button', { name: 'Back to catalog' }).click();
    await expect(page.getByRole('button', { name: /^Security Awareness Basics/ })).toContainText('4 pages · 2 quiz questions · validity 180d');
  });

  test('a failed load of the courses shows the error, and Retry loads them', async ({ app }) => {
    await expectRetried(app, '/training', '/api/training/my-courses', /courses completed$/);
  });

  test('a course without content says so', async ({ app }) => {
    await app.openDemo({ path: '/training', role: 'Standard User' });
    await app.page.getByRole('button', { name: /Working Securely from Home/ }).click();
    await expect(app.page.getByText('No content yet.')).toBeVisible();
    await expect(app.page.getByText('0 questions · 80% to pass')).toBeVisible();
  });

  test('the standard user has no roster and no catalog, nor a new exercise', async ({ app }) => {
    await app.openDemo({ path: '/training', role: 'Standard User' });
    await expect(app.page.getByRole('tab')).toHaveText(['My Training', 'IR Tabletop Exercises']);
    await openTab(app, 'IR Tabletop Exercises');
    await expect(app.page.getByRole('button', { name: 'Join with code' })).toBeVisible();
    await expect(app.page.getByRole('button', { name: 'New exercise' })).toHaveCount(0);
  });

  test('a tabletop exercise created and run to its After-Action Report', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/training' });
    await openTab(app, 'IR Tabletop Exercises');
    await page.getByRole('button', { name: 'New exercise' }).click();
    const create = page.getByRole('dialog', { name: 'Start new tabletop exercise' });
    await create.getByLabel('Exercise title (optional)').fill('E2E drill');
    await create.getByRole('button', { name: 'Create exercise' }).click();

    await expect(page.getByRole('heading', { name: 'E2E drill' })).toBeVisible();
    await expect(page.getByText('1 participant in lobby')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Start exercise' })).toBeDisabled();
    await expect(page.getByLabel('IT Ops (taken)')).toBeDisabled();
    await expectAccessible(page);
    await page.getByRole('button', { name: 'Join as Incident Commander' }).click();
    await expect(page.getByText('2 participants in lobby')).toBeVisible();
    await page.getByRole('button', { name: 'Start exercise' }).click();

    await expect(page.getByText('Inject 1 of 3')).toBeVisible();
    await expect(page.getByText('A text file named README-RESTORE sits in every folder.')).toBeVisible();
    await page.getByRole('textbox', { name: 'Your response' }).fill('  Declare an incident and open the bridge.  ');
    await page.getByRole('button', { name: 'Submit response' }).click();
    await expect(page.getByText('1 response from you on this inject')).toBeVisible();
    await expect(page.getByText('Declare an incident and open the bridge.', { exact: true })).toBeVisible();
    await expectAccessible(page);

    const next = page.getByRole('button', { name: 'Next' });
    await next.click();
    await expect(page.getByText('Inject 2 of 3')).toBeVisible();
    await next.click();
    await expect(page.getByText('Inject 3 of 3')).toBeVisible();
    await next.click();
    await expect(page.getByRole('heading', { name: 'All injects complete' })).toBeVisible();
    await page.getByRole('button', { name: 'Back', exact: true }).last().click();
    await expect(page.getByText('Inject 3 of 3')).toBeVisible();
    await next.click();
    // The wrap-up's own button ends at once; the side column's asks first.
    const wrapUp = page.locator('section').filter({ has: page.getByRole('heading', { name: 'All injects complete' }) });
    await wrapUp.getByRole('button', { name: 'End exercise + generate AAR' }).click();
    await expect(page.getByRole('heading', { name: 'Exercise complete' })).toBeVisible();

    await page.getByRole('link', { name: 'Open After-Action Report' }).click();
    await expect(demoFile(page).locator('h2').first()).toHaveText(/^AAR_\d+\.html$/);
    await expect(demoFile(page).getByText('Declare an incident and open the bridge.')).toBeVisible();
    await demoFile(page).getByRole('button', { name: 'Close' }).click();
  });
});

test.describe('tabletop against a server', () => {
  test('a second participant\'s response shows up by polling, and polling stops when the exercise is left', async ({ app, browser }) => {
    const { page } = app;
    await page.clock.install();
    await app.openClient({ as: 'admin', path: '/training' });
    await openTab(app, 'IR Tabletop Exercises');
    await page.getByRole('button', { name: /^Shared drill/ }).click();
    await expect(page.getByText('Inject 1 of 1')).toBeVisible();
    await expect(page.getByText('An alert fires.')).toBeVisible();
    // On a slow machine the 5-second poll would otherwise run while the other signs in.
    await app.pauseClock();

    const context = await browser.newContext();
    const other = app.watch(await context.newPage());
    await other.openClient({ as: 'plain', path: '/training' });
    await openTab(other, 'IR Tabletop Exercises');
    await other.page.getByRole('button', { name: /^Shared drill/ }).click();
    await expect(other.page.getByText('An alert fires.')).toBeVisible();
    await other.page.getByRole('textbox', { name: 'Your response' }).fill('Restarted the alerting pipeline.');
    await other.page.getByRole('button', { name: 'Submit response' }).click();
    await expect(other.page.getByText('1 response from you on this inject')).toBeVisible();

    await expect(page.getByText('Restarted the alerting pipeline.')).toHaveCount(0);
    await page.clock.runFor(5_000);
    await expect(page.getByText('Restarted the alerting pipeline.')).toBeVisible();
    await expect(page.getByRole('img', { name: 'Responded to current inject' })).toHaveCount(1);

    // Left: no further request for the session, however long the page stays.
    await page.getByRole('button', { name: 'Back', exact: true }).first().click();
    await app.expectNothingLoading();
    const sessionReads = async () =>
      ((await (await fetch(`${clientServer.url}/__log`)).json()) as { method: string; path: string; auth: string }[]).filter(
        (r) => r.path === '/api/tabletop/sessions/7' && r.auth === 'Bearer tok-admin',
      ).length;
    const before = await sessionReads();
    await page.clock.runFor(60_000);
    expect(await sessionReads()).toBe(before);
    await context.close();
  });
});

test.describe('joiner / mover / leaver', () => {
  test('a joiner created with its credentials captured, never stored or logged', async ({ app }) => {
    const { page } = app;
    const consoleText: string[] = [];
    page.on('console', (m) => consoleText.push(m.text()));
    await app.openDemo({ path: '/jml' });
    await page.getByRole('button', { name: 'New record' }).click();
    const create = page.getByRole('dialog', { name: 'New JML record' });
    await create.getByLabel('mover').check();
    await expect(create.getByLabel('From dept / role')).toBeVisible();
    await create.getByLabel('leaver').check();
    await expect(create.getByLabel('Termination date')).toBeVisible();
    await create.getByLabel('joiner').check();
    await expect(create.getByLabel('Hire date')).toBeVisible();
    await expect(create.getByRole('button', { name: 'Create' })).toBeDisabled();
    await expectAccessible(page);
    await create.getByLabel('Full name').fill('Lee Park');
    await create.getByLabel('UPN').fill('lee.park@democorp.example');
    await create.getByRole('button', { name: 'Create' }).click();

    const record = page.getByRole('dialog', { name: 'Lee Park' });
    await expect(record.getByText('Rizovor credentials for new hire')).toBeVisible();
    const password = record.getByTestId('jml-temp-password');
    await expect(password).toHaveText('••••••••••••');
    await expectAccessible(page);
    await record.getByRole('button', { name: 'Show password' }).click();
    await expect(password).not.toHaveText(/•/);
    const secret = (await password.textContent()) ?? '';
    expect(secret).not.toContain('•');
    expect(secret.length).toBeGreaterThan(8);
    const stored = await page.evaluate(() => JSON.stringify({ ...localStorage }) + JSON.stringify({ ...sessionStorage }) + location.href);
    expect(stored).not.toContain(secret);

    await record.getByRole('checkbox', { name: /I-9 employment eligibility verified/ }).click();
    await expect(record.getByRole('checkbox', { name: /I-9 employment eligibility verified/ })).toHaveAttribute('aria-checked', 'true');
    await expect(record.getByText('Checklist (1 of 12 done)')).toBeVisible();

    await record.getByRole('button', { name: 'I have captured these' }).click();
    await page.getByRole('dialog', { name: 'Confirm capture' }).getByRole('button', { name: 'I have captured these' }).click();
    await expect(record.getByText('temp password captured by demo.admin, cleared from record')).toBeVisible();
    await expect(record.getByTestId('jml-temp-password')).toHaveCount(0);
    await record.getByRole('button', { name: 'Close' }).click();
    await expect(page.getByRole('button', { name: /^Lee Park joiner In progress/ })).toBeVisible();
    expect(consoleText.join('\n')).not.toContain(secret);
  });

  test('a failed load of the records shows the error, and Retry loads them', async ({ app }) => {
    await expectRetried(app, '/jml', '/api/jml', /^Casey Okonkwo$/);
  });

  test('without jmlManage the list and checklists are read only', async ({ app }) => {
    const { page } = app;
    await tapDemoFetch(page, { grant: ['jmlView'] });
    await app.openDemo({ path: '/jml', role: 'Standard User' });
    await expect(page.getByRole('button', { name: 'New record' })).toHaveCount(0);
    await page.getByRole('button', { name: /^Casey Okonkwo/ }).click();
    const record = page.getByRole('dialog', { name: 'Casey Okonkwo' });
    await expect(record.getByText('Checklist (3 of 8 done)')).toBeVisible();
    await expect(record.getByRole('checkbox')).toHaveCount(0);
    await record.getByRole('button', { name: 'Close' }).click();

    // A reader learns that a joiner's password waits for capture, never the password.
    await page.getByRole('button', { name: /^Priya Ramaswamy/ }).click();
    const joiner = page.getByRole('dialog', { name: 'Priya Ramaswamy' });
    await expect(joiner.getByText('temporary password waiting to be captured by HR')).toBeVisible();
    await expect(joiner.getByTestId('jml-temp-password')).toHaveCount(0);
  });
});
