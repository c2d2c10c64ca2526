import { seriousFindings } from './support/accessibilityCheck';
import { expect, test, type App } from './support/app';
import { tapDemoFetch } from './support/demoFetchTap';
import { failNext } from './support/failNext';

// The security center's Diagnostics tab and the policy inspector on the built demo, as both roles.

const LEGACY = 'Legacy antivirus and password hardening (OMA-URI)';
const dialog = (app: App, name: string | RegExp) => app.page.getByRole('dialog', { name });
const policyCards = (app: App) => app.page.getByRole('list', { name: 'Policy health' });

async function openDiagnostics(app: App, role: 'Admin' | 'Standard User' = 'Admin') {
  await app.openDemo({ role, path: '/security' });
  await app.page.getByRole('tab', { name: /^Diagnostics/ }).click();
  await expect(app.page.getByRole('heading', { name: 'Policy diagnostics' })).toBeVisible();
}

test.describe('Diagnostics tab', () => {
  test('rebuilds and deletes the legacy policy, and a rebuild without a mapping offers the replacement', async ({ app }) => {
    const { page } = app;
    await openDiagnostics(app);
    await expect(page.getByText('across 5 Rizovor-deployed policies')).toBeVisible();

    const card = policyCards(app).getByRole('listitem').filter({ hasText: LEGACY });
    await card.getByRole('button', { name: new RegExp(LEGACY.replace(/[()]/g, '\\$&')) }).click();
    await expect(card.getByText('Likely root cause')).toBeVisible();
    await card.getByRole('button', { name: 'Auto-rebuild as Settings Catalog' }).click();
    await expect(card.getByText('Rebuilt as CMMC-Hardening (Settings Catalog)')).toBeVisible();
    await expect(card.getByText('3 setting(s) accepted, 1 unmapped, 1 rejected by Graph.')).toBeVisible();
    await expect(page.getByText('across 6 Rizovor-deployed policies')).toBeVisible();

    const fixes = page.getByRole('region', { name: 'Suggested fixes' });
    const bitlocker = fixes.getByRole('listitem').filter({ hasText: 'CMMC-Legacy-BitLocker (OMA-URI)' });
    await bitlocker.getByRole('button', { name: 'Auto-rebuild as Settings Catalog' }).click();
    await expect(bitlocker.getByText('Auto-rebuild failed: No Settings Catalog equivalent for RequireStorageCardEncryption.')).toBeVisible();
    await bitlocker.getByRole('button', { name: 'Deploy modern replacement: BitLocker Drive Encryption (Endpoint security)' }).click();
    await expect(bitlocker.getByRole('status')).toHaveText('Deployed Intune policy: CMMC-bitlocker');
    await expect(bitlocker.getByRole('button', { name: /Deploy modern replacement/ })).toHaveCount(0);

    await card.getByRole('button', { name: 'Delete legacy policy from Intune' }).click();
    const confirm = dialog(app, 'Delete legacy policy');
    await expect(confirm).toContainText(`Delete legacy policy "${LEGACY}" from Intune?`);
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(page.getByText(`Deleted ${LEGACY}. The Diagnostics list will refresh on its own.`)).toBeVisible();
    await expect(policyCards(app).getByText(LEGACY)).toHaveCount(0);
    await expect(fixes.getByText('1 policy use deprecated OMA-URI paths Microsoft removed on Windows 11 22H2+')).toBeVisible();

    // Kept while the demo is open.
    await app.goto('/poam');
    await app.goto('/security');
    await page.getByRole('tab', { name: /^Diagnostics/ }).click();
    await expect(page.getByText('across 5 Rizovor-deployed policies')).toBeVisible();
    await expect(policyCards(app).getByText(LEGACY)).toHaveCount(0);
  });

  test('keeps an auto-apply toggle after leaving, and reads a device audit CSV with quoted cells', async ({ app }) => {
    const { page } = app;
    await openDiagnostics(app);
    const autoApply = page.getByRole('region', { name: 'CVE Auto-Apply' });
    // The switches follow the server's answer, so they are clicked and then awaited, not checked at once.
    await autoApply.getByRole('checkbox', { name: 'Master switch' }).click();
    await expect(autoApply.getByText('Enabled', { exact: true })).toBeVisible();
    const office = autoApply.getByRole('checkbox', { name: /office-c2r-update/ });
    await office.click();
    await expect(office).toBeChecked();

    await app.goto('/poam');
    await app.goto('/security');
    await page.getByRole('tab', { name: /^Diagnostics/ }).click();
    await expect(page.getByRole('region', { name: 'CVE Auto-Apply' }).getByRole('checkbox', { name: /office-c2r-update/ })).toBeChecked();

    const audits = page.getByRole('region', { name: 'Device Audit Results' });
    await audits.getByRole('button', { name: /^View / }).first().click();
    const viewer = page.getByRole('dialog');
    await expect(viewer.getByRole('cell', { name: 'a "quoted" word' })).toBeVisible();
    await expect(viewer.getByRole('cell', { name: 'UNAUTHORIZED' })).toHaveClass(/font-bold/);
    await viewer.getByRole('button', { name: 'Close' }).click();
    await expect(viewer).toHaveCount(0);
  });

  test('applies a baseline item, then all, and names the permission a refused item needs', async ({ app }) => {
    const { page } = app;
    await openDiagnostics(app);
    const baseline = page.getByRole('region', { name: 'M365 Baseline Security' });
    await expect(baseline.getByText('2 / 5 met')).toBeVisible();
    const mailbox = baseline.getByRole('listitem', { name: 'Mailbox auditing on for every mailbox' });
    await mailbox.getByRole('button', { name: 'Apply' }).click();
    await expect(mailbox.getByText('Graph permission required')).toBeVisible();
    await expect(mailbox.getByText('Exchange.ManageAsApp', { exact: true })).toBeVisible();

    await baseline.getByRole('listitem', { name: 'Legacy authentication blocked' }).getByRole('button', { name: 'Apply' }).click();
    await expect(baseline.getByText('3 / 5 met')).toBeVisible();
    await baseline.getByRole('button', { name: 'Apply all (1)' }).click();
    await dialog(app, 'Apply all (1)').getByRole('button', { name: 'Apply all' }).click();
    await expect(baseline.getByRole('button', { name: 'Apply all (1)' })).toBeVisible();
    await expect(mailbox.getByText('At risk')).toBeVisible();
  });

  test('a failed load shows the error with a retry', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/security' });
    await failNext(page, '/api/security/diagnostics/policy-health', 'Graph throttled');
    await page.getByRole('tab', { name: /^Diagnostics/ }).click();
    await expect(page.getByText('Failed to load diagnostics: Graph throttled')).toBeVisible();
    await page.getByRole('button', { name: 'Retry' }).first().click();
    await expect(page.getByRole('heading', { name: 'Policy diagnostics' })).toBeVisible();
  });

  test('a standard user who may queue security requests sees the diagnostics without fixes or switches', async ({ app }) => {
    const { page } = app;
    // The security center opens for those who may queue or deploy its changes; this one may only queue.
    await tapDemoFetch(page, { grant: ['securityQueue'] });
    await openDiagnostics(app, 'Standard User');
    await policyCards(app).getByRole('button', { name: /Legacy antivirus/ }).click();
    await expect(page.getByRole('button', { name: 'Auto-rebuild as Settings Catalog' })).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Delete legacy policy from Intune' })).toHaveCount(0);
    await expect(page.getByRole('region', { name: 'CVE Auto-Apply' }).getByRole('checkbox', { name: 'Master switch' })).toBeDisabled();
    await expect(page.getByRole('button', { name: /Apply all/ })).toHaveCount(0);
  });
});

test.describe('policy inspector', () => {
  async function openPlanInspector(app: App, policy: string) {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/security' });
    await page.getByRole('button', { name: 'Enable cloud-delivered protection for Defender Antivirus' }).click();
    const plan = dialog(app, 'Remediation Plan');
    await plan.getByRole('button', { name: `Inspect ${policy}` }).click();
    const inspector = dialog(app, 'Policy Inspector');
    await expect(inspector.getByText('Basics')).toBeVisible();
    return inspector;
  }

  test('edits one catalog setting from a plan and saves it', async ({ app }) => {
    const inspector = await openPlanInspector(app, 'CMMC-Baseline-Defender');
    await expect(inspector.getByText('Configured Settings (5)')).toBeVisible();
    await expect(inspector.getByText('Recommend 1')).toBeVisible();
    await inspector.getByRole('button', { name: 'Edit' }).click();
    await inspector.getByRole('combobox', { name: 'PUA Protection' }).selectOption({ label: 'PUA Protection on' });
    await expect(inspector.getByText('Matches 1')).toBeVisible();
    await inspector.getByRole('button', { name: 'Save to Intune' }).click();
    await expect(inspector.getByText('✓ Changes saved to Intune. Devices will pick up on next sync (~1 hour).')).toBeVisible();
    await expect(inspector.getByText('PUA Protection on')).toBeVisible();
  });

  test('a failed save keeps the edits of a custom OMA-URI policy', async ({ app }) => {
    const { page } = app;
    const inspector = await openPlanInspector(app, LEGACY);
    await expect(inspector.getByText('OMA-URI Settings (5)')).toBeVisible();
    await expect(inspector.getByText('Invalid OMA-URI')).toBeVisible();
    await inspector.getByRole('button', { name: 'Edit' }).click();
    const value = inspector.getByRole('textbox', { name: 'Value of Defender PUA protection' });
    await value.fill('abc');
    await expect(inspector.getByText('Enter a number.')).toBeVisible();
    await expect(inspector.getByRole('button', { name: 'Save to Intune' })).toBeDisabled();
    await value.fill('1');
    await failNext(page, '/api/security/update-policy', 'Graph timed out', 504);
    await inspector.getByRole('button', { name: 'Save to Intune' }).click();
    await expect(inspector.getByText('Save failed: Graph timed out')).toBeVisible();
    await expect(value).toHaveValue('1');
    await inspector.getByRole('button', { name: 'Save to Intune' }).click();
    await expect(inspector.getByText(/Changes saved to Intune/)).toBeVisible();
    await expect(inspector.getByText('Matches 1')).toBeVisible();
  });
});

test('the tab, the CSV viewer and the inspector pass the accessibility check', async ({ app }) => {
  // Several passes of the checker: 20 to 25 s on a quiet 2-core machine.
  test.slow();
  const { page } = app;
  await openDiagnostics(app);
  await policyCards(app).getByRole('button', { name: /Legacy antivirus/ }).click();
  expect(await seriousFindings(page, 'main'), 'Diagnostics tab').toEqual([]);
  await page.getByRole('region', { name: 'Device Audit Results' }).getByRole('button', { name: /^View / }).first().click();
  await expect(page.getByRole('cell', { name: 'a "quoted" word' })).toBeVisible();
  expect(await seriousFindings(page, 'dialog[open]'), 'CSV viewer').toEqual([]);
  await page.keyboard.press('Escape');
  await page.getByRole('tab', { name: /^Recommendations/ }).click();
  await page.getByRole('button', { name: 'Enable cloud-delivered protection for Defender Antivirus' }).click();
  await page.getByRole('button', { name: 'Inspect CMMC-Baseline-Defender' }).click();
  const inspector = dialog(app, 'Policy Inspector');
  await inspector.getByRole('button', { name: 'Edit' }).click();
  expect(await seriousFindings(page, 'dialog[open]'), 'plan and inspector').toEqual([]);
});
