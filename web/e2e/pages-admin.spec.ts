import { seriousFindings } from './support/accessibilityCheck';
import { expect, test, type App } from './support/app';
import { failNext } from './support/failNext';

// Administration, the review queue, PIM, guests and partners on the built demo, as both roles.

const dialog = (app: App, name: string | RegExp) => app.page.getByRole('dialog', { name });
const row = (app: App, text: string) => app.page.getByRole('row').filter({ hasText: text });
const auditEntries = (app: App) => app.page.getByRole('list', { name: 'Audit entries' }).getByRole('listitem');
const requests = (app: App) => app.page.getByRole('list', { name: 'Requests' }).getByRole('listitem');
const card = (app: App, text: string) => requests(app).filter({ hasText: text });

test.describe('administration', () => {
  test('an account is created, given flags, kept across pages, welcomed and deleted', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/admin' });
    await expect(page.getByRole('heading', { name: 'Users (8)' })).toBeVisible();
    await expect(row(app, 'it.lead')).toContainText('riley.novakovic@democorp.example');
    await expect(row(app, 'former.staff')).toContainText('Disabled');

    await page.getByRole('button', { name: 'Add User' }).click();
    const add = dialog(app, 'Add User');
    await add.getByLabel(/Username/).fill('new.hire');
    await add.getByLabel('Full Name').fill('Nova Hire');
    await add.getByLabel('Email').fill('nova.hire@democorp.example');
    await add.getByLabel(/^Password/).fill('short');
    await add.getByRole('button', { name: 'Save' }).click();
    await expect(add.getByText('Password must be at least 8 characters')).toBeVisible();
    await add.getByLabel(/^Password/).fill('long-enough-1');
    await add.getByRole('button', { name: 'Save' }).click();
    await expect(add).toHaveCount(0);
    await expect(page.getByRole('heading', { name: 'Users (9)' })).toBeVisible();
    await expect(row(app, 'new.hire')).not.toContainText('Perms:');

    await page.getByRole('button', { name: 'Edit new.hire' }).click();
    const edit = dialog(app, 'Edit - new.hire');
    await edit.getByLabel(/Guest access management/).check();
    await edit.getByLabel(/PIM Approvals/).check();
    await edit.getByPlaceholder('Search Entra users by name or UPN…').fill('whitcombe');
    await edit.getByPlaceholder('Search Entra users by name or UPN…').press('Enter');
    await edit.getByRole('button', { name: /Sam Whitcombe/ }).click();
    await edit.getByLabel('New Password (leave blank to keep)').fill('abcde');
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(edit).toHaveCount(0);
    await expect(page.getByRole('status').filter({ hasText: 'The password was not changed' })).toBeVisible();
    await expect(row(app, 'new.hire')).toContainText('Perms: guestInvite, pimApproval');
    await expect(row(app, 'new.hire')).toContainText('sam.whitcombe@democorp.example');

    // Leaving the page and coming back keeps the account.
    await app.goto('/queue');
    await app.goto('/admin');
    await expect(row(app, 'new.hire')).toContainText('Perms: guestInvite, pimApproval');
    await page.getByRole('tab', { name: 'Audit Log' }).click();
    await expect(auditEntries(app).first()).toContainText(/demo\.admin\s*·\s*user_update\s*Updated user new\.hire/);
    await expect(auditEntries(app).filter({ hasText: 'Created user new.hire (viewer)' })).toContainText('user_create');
    await page.getByRole('tab', { name: 'Users' }).click();

    await page.getByRole('button', { name: 'Welcome message for new.hire' }).click();
    const welcome = dialog(app, 'Welcome message for new.hire');
    await expect(welcome.getByText('Will send to: nova.hire@democorp.example')).toBeVisible();
    await expect(welcome.getByLabel('Subject')).toHaveValue('Welcome to Rizovor, Nova Hire');
    await expect(welcome.getByRole('link', { name: 'Open in email' })).toHaveAttribute('href', /^mailto:nova\.hire@democorp\.example\?subject=Welcome%20to%20Rizovor%2C%20Nova%20Hire&body=Hello%20Nova%20Hire/);
    await welcome.getByRole('button', { name: 'Close', exact: true }).click();

    await page.getByRole('button', { name: 'Delete new.hire' }).click();
    await expect(dialog(app, 'Delete user')).toContainText('Delete user "new.hire"?');
    await dialog(app, 'Delete user').getByRole('button', { name: 'Delete' }).click();
    await expect(page.getByRole('heading', { name: 'Users (8)' })).toBeVisible();
    await expect(row(app, 'new.hire')).toHaveCount(0);
  });

  test('a failed load shows the error with a retry, which loads again', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/' });
    await failNext(page, '/api/auth/users', 'Database is locked');
    await app.goto('/admin');
    await expect(page.getByText('Database is locked')).toBeVisible();
    await page.getByRole('button', { name: 'Retry' }).click();
    await expect(page.getByRole('heading', { name: 'Users (8)' })).toBeVisible();
    await expect(page.getByText('Database is locked')).toHaveCount(0);
  });

  test('the standard user gets the no-access state; a password change checks the confirmation first', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Standard User', path: '/admin' });
    await expect(page.getByRole('heading', { name: "You don't have access to this page." })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Change My Password' })).toHaveCount(0);
    await app.switchRole('Admin');
    await app.goto('/admin');
    await page.getByRole('button', { name: 'Change My Password' }).click();
    const change = dialog(app, 'Change Password');
    await change.getByLabel('Current Password').fill('old-password');
    await change.getByLabel('New Password', { exact: true }).fill('new-password-1');
    await change.getByLabel('Confirm New Password').fill('new-password-2');
    await change.getByRole('button', { name: 'Change' }).click();
    await expect(change.getByText('Passwords do not match')).toBeVisible();
    await change.getByLabel('Confirm New Password').fill('new-password-1');
    await change.getByRole('button', { name: 'Change' }).click();
    // Closes by itself once the change went through.
    await expect(change).toHaveCount(0);
  });
});

test.describe('review queue', () => {
  test('an item is approved, applied and moves through the tabs; a cancelled reject changes nothing', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/queue' });
    await expect(requests(app)).toHaveCount(2);
    await card(app, 'software install').getByRole('button', { name: 'Reject' }).click();
    await dialog(app, 'Reject request').getByRole('button', { name: 'Cancel' }).click();
    await expect(requests(app)).toHaveCount(2);

    await card(app, 'access request').getByRole('button', { name: 'Approve' }).click();
    await expect(requests(app)).toHaveCount(1);
    await page.getByRole('tab', { name: 'Approved' }).click();
    await expect(card(app, 'access request')).toContainText('reviewed by demo.admin');
    await card(app, 'access request').getByRole('button', { name: 'Apply' }).click();
    await dialog(app, 'Apply request').getByRole('button', { name: 'Apply' }).click();
    await expect(page.getByRole('status').filter({ hasText: 'Demo: the change was recorded' })).toBeVisible();
    await page.getByRole('tab', { name: 'Applied' }).click();
    await expect(card(app, 'access request')).toBeVisible();

    await page.getByRole('tab', { name: 'Pending' }).click();
    await card(app, 'software install').getByRole('button', { name: 'Reject' }).click();
    await dialog(app, 'Reject request').getByRole('button', { name: 'Reject' }).click();
    await expect(page.getByText('No pending items.')).toBeVisible();
    await page.getByRole('tab', { name: 'Rejected' }).click();
    await expect(card(app, 'software install')).toBeVisible();
  });

  test('a list that fails to load shows the error and a retry', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/queue' });
    await failNext(page, '/api/queue', 'Queue store unavailable');
    await page.getByRole('tab', { name: 'All' }).click();
    await expect(page.getByText('Queue store unavailable')).toBeVisible();
    await page.getByRole('button', { name: 'Retry' }).click();
    await expect(requests(app)).toHaveCount(4);
  });

  test('the standard user, who may queue nothing, gets the no-access state and no request', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Standard User', path: '/queue' });
    await expect(page.getByRole('heading', { name: "You don't have access to this page." })).toBeVisible();
    await expect(requests(app)).toHaveCount(0);
    await expect(page.getByRole('button', { name: /^(Approve|Reject|Apply)$/ })).toHaveCount(0);
  });
});

test.describe('PIM approvals', () => {
  test('a request is approved with a justification; the account is unlinked and linked again by device code', async ({ app }) => {
    const { page } = app;
    await page.clock.install();
    await app.openDemo({ role: 'Admin', path: '/pim' });
    await page.getByRole('button', { name: /^Approve Riley Novakovic/ }).click();
    const decide = page.getByRole('dialog');
    await expect(decide.getByLabel('Approve - enter justification:')).toHaveValue('Approved by PIM approver');
    await decide.getByRole('button', { name: 'Approve' }).click();
    await expect(page.getByText('Pending Assignment Requests (0)')).toBeVisible();
    await expect(page.getByText('Pending Eligibility Requests (1)')).toBeVisible();

    await page.getByRole('button', { name: 'Unlink' }).click();
    await expect(dialog(app, 'Unlink Entra account')).toContainText('You will lose PIM approval capability until you re-link.');
    await dialog(app, 'Unlink Entra account').getByRole('button', { name: 'Unlink' }).click();
    await expect(page.getByText('Link your Entra account to view pending approvals.')).toBeVisible();

    // Timers stand still while the code is read, then the 3-second poll is run.
    await page.clock.pauseAt(Date.now() + 60_000);
    await page.getByRole('button', { name: 'Link Entra Account' }).click();
    await expect(page.getByText('DEMO-LINK')).toBeVisible();
    await expect(page.getByRole('link', { name: 'https://microsoft.com/deviceloginus' })).toBeVisible();
    await page.clock.runFor(3000);
    await expect(page.getByText('Linked to avery.lindqvist@democorp.example')).toBeVisible();
    await expect(page.getByText('DEMO-LINK')).toHaveCount(0);
    await expect(page.getByText('Pending Assignment Requests (0)')).toBeVisible();
  });

  test('the standard user gets the no-access state and no request to decide', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Standard User', path: '/pim' });
    await expect(page.getByRole('heading', { name: "You don't have access to this page." })).toBeVisible();
    await expect(page.getByRole('button', { name: /^Deny Taylor Brennigan/ })).toHaveCount(0);
  });
});

test.describe('guest access', () => {
  test('a guest is invited with a first name only, found by the filter and revoked', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/guests' });
    await expect(page.getByText('2 of 2')).toBeVisible();
    await expect(row(app, 'Outside Assessor').getByRole('button', { name: /^Resend/ })).toHaveCount(0);
    await expect(row(app, 'Legal Reviewer').getByRole('button', { name: /^Resend/ })).toHaveCount(1);

    await page.getByRole('button', { name: 'Invite Guest' }).click();
    const invite = dialog(app, 'Invite external guest');
    await invite.getByLabel(/Email address/).fill('reviewer@legal-counsel.example');
    await invite.getByLabel(/First name/).fill('Dup');
    await invite.getByRole('button', { name: 'Send Invitation' }).click();
    await expect(invite.getByText('reviewer@legal-counsel.example is already a guest in this tenant.')).toBeVisible();
    await invite.getByLabel(/Email address/).fill('pat@aerodyne-systems.example');
    await invite.getByLabel(/First name/).fill('Pat');
    await invite.getByRole('button', { name: 'Send Invitation' }).click();
    await expect(invite).toHaveCount(0);
    await expect(page.getByText('Invitation sent to pat@aerodyne-systems.example')).toBeVisible();
    await expect(page.getByText('3 of 3')).toBeVisible();
    await page.getByPlaceholder('Filter by name, email, or UPN...').fill('aerodyne');
    await expect(page.getByText('1 of 3')).toBeVisible();
    await expect(row(app, 'pat@aerodyne-systems.example').getByText('Pending')).toBeVisible();

    await row(app, 'pat@aerodyne-systems.example').getByRole('button', { name: 'Remove Pat' }).click();
    await expect(dialog(app, 'Revoke guest access')).toContainText('Permanently remove Pat (pat@aerodyne-systems.example) from the directory?');
    await dialog(app, 'Revoke guest access').getByRole('button', { name: 'Revoke' }).click();
    await expect(page.getByText('No guest users in this tenant match your filter.')).toBeVisible();
    await expect(page.getByText('0 of 2')).toBeVisible();
  });

  test('the standard user gets the no-access state', async ({ app }) => {
    await app.openDemo({ role: 'Standard User', path: '/guests' });
    await expect(app.page.getByRole('heading', { name: "You don't have access to this page." })).toBeVisible();
  });
});

test.describe('trusted partners', () => {
  test('a partner is resolved from its domain, approved with a justification and removed with a reason', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/partners' });
    await expect(page.getByRole('heading', { name: 'Approved Partners (2)' })).toBeVisible();
    await page.getByRole('button', { name: 'Approve Partner Tenant' }).click();
    const approve = dialog(app, 'Approve external tenant for B2B collaboration');
    await approve.getByLabel('Partner organization domain').fill('not a domain');
    await approve.getByRole('button', { name: 'Resolve' }).click();
    await expect(approve.getByText('No Entra tenant found for "not a domain".')).toBeVisible();
    await approve.getByLabel('Partner organization domain').fill('aerodyne-systems.example');
    await approve.getByRole('button', { name: 'Resolve' }).click();
    await expect(approve.getByText('Display Name: Aerodyne Systems')).toBeVisible();
    await expect(approve.getByRole('button', { name: 'Approve Partner' })).toBeDisabled();
    await approve.getByLabel(/Business justification/).fill('Subcontract SC-2031');
    await approve.getByRole('button', { name: 'Approve Partner' }).click();
    await expect(approve).toHaveCount(0);
    await expect(page.getByRole('heading', { name: 'Approved Partners (3)' })).toBeVisible();
    await expect(row(app, 'Aerodyne Systems')).toContainText('Inbound: allowed · Outbound: allowed');

    await app.goto('/admin');
    await page.getByRole('tab', { name: 'Audit Log' }).click();
    await expect(auditEntries(app).filter({ hasText: 'Linked Aerodyne Systems: Subcontract SC-2031' })).toContainText('partner_link');
    await app.goto('/partners');

    await row(app, 'Aerodyne Systems').getByRole('button', { name: 'Revoke trust with Aerodyne Systems' }).click();
    const revoke = dialog(app, 'Remove trusted partner');
    await expect(revoke).toContainText('Aerodyne Systems (aerodyne-systems.example)');
    await revoke.getByLabel('Reason for revocation (recorded in audit log)').fill('Subcontract closed');
    await revoke.getByRole('button', { name: 'Revoke Trust' }).click();
    await expect(page.getByRole('heading', { name: 'Approved Partners (2)' })).toBeVisible();
  });

  test('a failed list shows the error and a retry; the standard user gets the no-access state', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ role: 'Admin', path: '/' });
    await failNext(page, '/api/partners', 'Graph unavailable');
    await app.goto('/partners');
    await expect(page.getByText('Graph unavailable')).toBeVisible();
    await page.getByRole('button', { name: 'Retry' }).click();
    await expect(page.getByRole('heading', { name: 'Approved Partners (2)' })).toBeVisible();
    await app.switchRole('Standard User');
    await app.goto('/partners');
    await expect(page.getByRole('heading', { name: "You don't have access to this page." })).toBeVisible();
  });
});

test('the dialogs have no serious or critical accessibility finding', async ({ app }) => {
  test.slow();
  const { page } = app;
  const check = async (name: string | RegExp) => {
    await expect(dialog(app, name)).toBeVisible();
    expect(await seriousFindings(page, 'dialog[open]'), String(name)).toEqual([]);
    await page.keyboard.press('Escape');
    await expect(dialog(app, name)).toHaveCount(0);
  };
  await app.openDemo({ role: 'Admin', path: '/admin' });
  await page.getByRole('button', { name: 'Edit it.lead' }).click();
  await check('Edit - it.lead');
  await page.getByRole('button', { name: 'Welcome message for auditor' }).click();
  await check('Welcome message for auditor');
  await page.getByRole('button', { name: 'Change My Password' }).click();
  await check('Change Password');
  await app.goto('/guests');
  await page.getByRole('button', { name: 'Invite Guest' }).click();
  await check('Invite external guest');
  await app.goto('/partners');
  await page.getByRole('button', { name: 'Approve Partner Tenant' }).click();
  await check('Approve external tenant for B2B collaboration');
});
