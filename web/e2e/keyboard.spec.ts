import type { Locator, Page } from '@playwright/test';
import { expect, test } from './support/app';

// Keyboard users after each common action: the focus stays on the page, on the next thing to do,
// and what happened is said by the frame's live region.

const focused = (page: Page) => page.locator(':focus');
const liveRegion = (page: Page) => page.getByTestId('live-region');

// The focus is on a heading (of that name), not on the body where the next Tab would start over.
// Retried: while an action is busy the focus may still rest on the control that started it.
async function expectHeadingFocused(page: Page, name?: string | RegExp) {
  const heading = page.locator(':is(h1, h2, h3, h4, h5, h6):focus');
  await expect(heading).toHaveCount(1);
  if (name) await expect(heading).toHaveText(name);
}

test.describe('focus after a change', () => {
  test('deleting a POA&M row through the confirmation puts the focus on the next row, then on the one before the last', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/poam' });
    const edits = page.getByRole('list', { name: 'POA&M items' }).getByRole('button', { name: /^Edit / });
    const names = (await edits.evaluateAll((buttons) => buttons.map((b) => b.getAttribute('aria-label')!))).map((n) => n.replace(/^Edit /, ''));
    expect(names.length).toBeGreaterThan(2);

    await page.getByRole('button', { name: `Delete ${names[1]}`, exact: true }).focus();
    await page.keyboard.press('Enter');
    const confirm = page.getByRole('dialog', { name: 'Delete POA&M item' });
    // The confirmation starts on Cancel; Tab reaches Delete.
    await page.keyboard.press('Tab');
    await expect(confirm.getByRole('button', { name: 'Delete' })).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(confirm).toHaveCount(0);
    await expect(page.getByRole('button', { name: `Edit ${names[1]}`, exact: true })).toHaveCount(0);
    await expect(page.getByRole('button', { name: `Edit ${names[2]}`, exact: true })).toBeFocused();
    await expect(liveRegion(page)).toHaveText(/Deleted\./);
    // The Tab order goes on from there, inside the row, not from the top of the page.
    await page.keyboard.press('Tab');
    await expect(page.getByRole('button', { name: `Delete ${names[2]}`, exact: true })).toBeFocused();

    const last = names.at(-1)!;
    await page.getByRole('button', { name: `Delete ${last}`, exact: true }).focus();
    await page.keyboard.press('Enter');
    await confirm.getByRole('button', { name: 'Delete' }).press('Enter');
    await expect(page.getByRole('button', { name: `Edit ${names.at(-2)!}`, exact: true })).toBeFocused();
  });

  test('Refresh keeps the focus while it reloads', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/logs' });
    const refresh = page.getByRole('button', { name: 'Refresh', exact: true });
    await refresh.focus();
    await page.keyboard.press('Enter');
    await app.expectNothingLoading();
    await expect(refresh).toBeFocused();
  });

  test('a training course, its quiz and the way back each put the focus on the new view\'s heading', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/training' });
    await page.getByRole('button', { name: /Security Awareness Basics/ }).press('Enter');
    await expectHeadingFocused(page, /Security Awareness Basics/);
    await page.getByRole('button', { name: 'Next' }).press('Enter');
    await page.getByRole('button', { name: 'Next' }).press('Enter');
    await page.getByRole('button', { name: 'Take quiz' }).press('Enter');
    await expectHeadingFocused(page);
    await page.getByLabel('Report it as phishing').check();
    await page.getByLabel('Approved company systems only').check();
    await page.getByRole('button', { name: 'Submit quiz' }).press('Enter');
    await expectHeadingFocused(page, 'Course completed');
    await page.getByRole('button', { name: 'Back to my training' }).last().press('Enter');
    await expectHeadingFocused(page);
  });

  test('approving a request puts the focus on the next request', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/queue' });
    const requests = page.getByRole('list', { name: 'Requests' }).getByRole('listitem');
    await expect(requests).toHaveCount(2);
    const next = requests.filter({ hasText: 'software install' });
    await requests.first().getByRole('button', { name: /^Approve / }).press('Enter');
    await expect(requests).toHaveCount(1);
    await expect(next.getByRole('button', { name: /^Approve / })).toBeFocused();
    await expect(liveRegion(page)).toHaveText(/Request approved\./);
  });

  test('a dashboard tile that opens a page puts the focus on its heading', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    await page.getByRole('main').getByRole('button').filter({ hasText: 'Pending Approvals' }).press('Enter');
    await app.settle();
    await expect(page.getByRole('heading', { level: 1, name: 'Review Queue' })).toBeFocused();
  });
});

test.describe('pages', () => {
  test('a route change focuses the new page\'s heading, names the document and is announced', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    await expect(page).toHaveTitle('Dashboard - Rizovor');
    await app.navLink('POA&M').press('Enter');
    await app.settle();
    await expect(page.getByRole('heading', { level: 1, name: 'POA&M' })).toBeFocused();
    await expect(page).toHaveTitle('POA&M - Rizovor');
    await expect(liveRegion(page)).toHaveText(/POA&M/);
  });

  test('the first Tab stop skips to the main content', async ({ app }) => {
    const { page } = app;
    await app.openClient({ as: 'admin', path: '/poam' });
    await page.keyboard.press('Tab');
    const skip = page.getByRole('link', { name: 'Skip to main content' });
    await expect(skip).toBeFocused();
    await expect(skip).toBeInViewport();
    await page.keyboard.press('Enter');
    await expect(page.getByRole('heading', { level: 1, name: 'POA&M' })).toBeFocused();
    await expect(page).toHaveURL(app.address('/poam'));
  });

  test('closing the welcome tour with Escape leaves the focus on the page heading', async ({ app }) => {
    const { page } = app;
    await app.openClient({ as: 'admin', welcomeTour: true });
    const card = page.getByRole('dialog', { name: 'Welcome to Rizovor' });
    await expect(card).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(card).toHaveCount(0);
    await expect(page.getByRole('heading', { level: 1 })).toBeFocused();
  });
});

test.describe('widgets', () => {
  test('a Needs Action row opens and closes its card from the keyboard', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/compliance' });
    const panel = page.getByRole('region', { name: 'Needs Action' });
    const action = panel.getByRole('button', { expanded: false }).first();
    const name = (await action.getAttribute('aria-label'))!;
    await action.press('Enter');
    const open = panel.getByRole('button', { name, exact: true });
    await expect(open).toHaveAttribute('aria-expanded', 'true');
    await open.press('Enter');
    await expect(open).toHaveAttribute('aria-expanded', 'false');
  });

  test('tabs move with the arrow keys, Home and End', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/admin' });
    const tabs = page.getByRole('tablist', { name: 'Administration' }).getByRole('tab');
    const count = await tabs.count();
    expect(count).toBeGreaterThan(1);
    await tabs.first().focus();
    await page.keyboard.press('ArrowRight');
    await expect(tabs.nth(1)).toBeFocused();
    await expect(tabs.nth(1)).toHaveAttribute('aria-selected', 'true');
    await page.keyboard.press('End');
    await expect(tabs.nth(count - 1)).toBeFocused();
    await page.keyboard.press('ArrowRight');
    await expect(tabs.first()).toBeFocused();
    await expect(tabs.first()).toHaveAttribute('aria-selected', 'true');
  });

  test('a sidebar link is described by its tip, which does not open over the page on focus', async ({ app }) => {
    const { page } = app;
    await app.openDemo({ path: '/' });
    const link = app.navLink('POA&M');
    await link.focus();
    await expect(link).toHaveAccessibleDescription(/Plan of Action/i);
    await expect(page.getByRole('tooltip')).toHaveCount(0);
    await link.hover();
    await expect(page.getByRole('tooltip')).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(page.getByRole('tooltip')).toHaveCount(0);
  });
});

// Buttons repeated on every row or section say which one they act on, so a list of the page's buttons
// (a screen reader's, a voice command's) can tell them apart. Each keeps its visible text in its name.
const repeatedButtons: { name: string; path: string; open?: (page: Page) => Promise<void>; within?: (page: Page) => Locator; text: string[] }[] = [
  { name: 'queue requests', path: '/queue', text: ['Approve', 'Reject'] },
  {
    name: 'advanced remediations',
    path: '/security',
    open: async (page) => {
      await page.getByRole('button', { name: 'Advanced Remediations' }).click();
      await expect(page.getByRole('list', { name: 'Remediations' })).toBeVisible();
    },
    text: ['Deploy'],
  },
  { name: 'policy templates and documents', path: '/documents', text: ['View Template', 'Generate', 'View'] },
  { name: 'staged updates', path: '/updates', text: ['Apply'] },
  {
    name: 'diagnostics',
    path: '/security',
    open: async (page) => {
      await page.getByRole('tab', { name: /^Diagnostics/ }).click();
      await expect(page.getByRole('heading', { name: 'Policy diagnostics' })).toBeVisible();
    },
    // The page's own Refresh, above the tabs, reloads everything.
    within: (page) => page.getByRole('tabpanel'),
    text: ['Refresh'],
  },
];

test.describe('repeated buttons', () => {
  for (const view of repeatedButtons) {
    test(`${view.name}: each ${view.text.join(', ')} button names its row`, async ({ app }) => {
      const { page } = app;
      await app.openDemo({ path: view.path });
      await view.open?.(page);
      await app.expectNothingLoading();
      for (const text of view.text) {
        const buttons = (view.within?.(page) ?? page.locator('body')).locator('button').filter({ hasText: new RegExp(`^\\s*${text}\\s*$`) });
        const names = await buttons.evaluateAll((all) => all.map((b) => b.getAttribute('aria-label') ?? b.textContent!.trim()));
        expect(names.length, text).toBeGreaterThan(1);
        expect(names.every((n) => n.startsWith(`${text} `)), names.join(' | ')).toBe(true);
        expect(new Set(names).size, names.join(' | ')).toBe(names.length);
      }
    });
  }
});

// After each common action the focus is on the next thing to do, and the next Tab goes on inside the
// page from there: never from the banner, where a lost focus would start over.
interface FocusCase {
  name: string;
  path: string;
  act: (page: Page) => Promise<void>;
  // Where the focus is afterwards; a heading of the page when not given.
  expected?: (page: Page) => Locator;
  // Or only what holds it, where the next thing to do depends on the demo's answer.
  inside?: (page: Page) => Locator;
}

async function openDiagnosticsTab(page: Page) {
  await page.getByRole('tab', { name: /^Diagnostics/ }).press('Enter');
  await expect(page.getByRole('heading', { name: 'Policy diagnostics' })).toBeVisible();
}

async function confirmWith(page: Page, dialog: string, button: string) {
  const confirm = page.getByRole('dialog', { name: dialog });
  await confirm.getByRole('button', { name: button }).press('Enter');
  await expect(confirm).toHaveCount(0);
}

const refreshCase = (path: string, name = 'Refresh'): FocusCase => ({
  name: `Refresh on ${path}`,
  path,
  act: async (page) => {
    await page.getByRole('main').getByRole('button', { name, exact: true }).first().press('Enter');
  },
  expected: (page) => page.getByRole('main').getByRole('button', { name, exact: true }).first(),
});

const focusCases: FocusCase[] = [
  {
    name: 'deleting a compliance log entry',
    path: '/logs',
    act: async (page) => {
      await page.getByRole('button', { name: /^Delete log entry / }).first().press('Enter');
      await confirmWith(page, 'Delete log entry', 'Delete');
    },
  },
  {
    name: 'deleting a user',
    path: '/admin',
    act: async (page) => {
      await page.getByRole('button', { name: /^Delete / }).last().press('Enter');
      await confirmWith(page, 'Delete user', 'Delete');
    },
    // The last row went: the row before it, now the last, takes the focus.
    expected: (page) => page.getByRole('table').getByRole('row').last().getByRole('button').first(),
  },
  {
    name: 'removing a guest',
    path: '/guests',
    act: async (page) => {
      await page.getByRole('button', { name: /^Remove / }).first().press('Enter');
      await confirmWith(page, 'Revoke guest access', 'Revoke');
    },
    expected: (page) => page.getByRole('table').getByRole('row').nth(1).getByRole('button').first(),
  },
  refreshCase('/training'),
  refreshCase('/software', 'Refresh detected applications'),
  refreshCase('/updates'),
  refreshCase('/reports'),
  {
    name: 'Re-verify All',
    path: '/compliance',
    act: async (page) => {
      await page.getByRole('button', { name: 'Re-verify All' }).press('Enter');
    },
    expected: (page) => page.getByRole('button', { name: 'Re-verify All' }),
  },
  {
    name: 'a control from the compliance POA&M tab',
    path: '/compliance',
    act: async (page) => {
      await page.getByRole('tab', { name: /^POA&M/ }).press('Enter');
      await page.getByRole('tabpanel').getByRole('row').nth(1).getByRole('button').first().press('Enter');
    },
    expected: (page) => page.locator('[data-control]').getByRole('button', { expanded: true }),
  },
  {
    name: 'opening and leaving a tabletop exercise',
    path: '/training',
    act: async (page) => {
      await page.getByRole('tab', { name: 'IR Tabletop Exercises' }).press('Enter');
      await page.getByRole('button', { name: 'New exercise' }).press('Enter');
      const create = page.getByRole('dialog', { name: 'Start new tabletop exercise' });
      await create.getByLabel('Exercise title (optional)').fill('Keyboard drill');
      await create.getByRole('button', { name: 'Create exercise' }).press('Enter');
      await expect(page.getByRole('heading', { name: 'Keyboard drill' })).toBeFocused();
      await page.getByRole('button', { name: 'Back', exact: true }).first().press('Enter');
    },
  },
  {
    name: 'a preview sweep in Diagnostics',
    path: '/security',
    act: async (page) => {
      await openDiagnosticsTab(page);
      await page.getByRole('region', { name: 'CVE Auto-Apply' }).getByRole('button', { name: 'Preview sweep (dry-run)' }).press('Enter');
    },
    expected: (page) => page.getByRole('region', { name: 'CVE Auto-Apply' }).getByRole('button', { name: 'Preview sweep (dry-run)' }),
  },
  {
    name: 'a baseline Apply in Diagnostics',
    path: '/security',
    act: async (page) => {
      await openDiagnosticsTab(page);
      const baseline = page.getByRole('region', { name: 'M365 Baseline Security' });
      await baseline.getByRole('listitem', { name: 'Legacy authentication blocked' }).getByRole('button', { name: 'Apply' }).press('Enter');
      await expect(baseline.getByText('3 / 5 met')).toBeVisible();
    },
    inside: (page) => page.getByRole('region', { name: 'M365 Baseline Security' }),
  },
  {
    name: 'the setup wizard\'s sign-in start',
    path: '/setup',
    act: async (page) => {
      const header = page.getByRole('button', { name: /Required Azure AD App Permissions/ });
      if ((await header.getAttribute('aria-expanded')) !== 'true') await header.press('Enter');
      await page.getByRole('button', { name: 'Re-run Setup Wizard' }).press('Enter');
      const wizard = page.getByRole('dialog', { name: 'Rizovor First-Run Setup' });
      await wizard.getByRole('button', { name: 'Start sign-in as Global Admin' }).press('Enter');
      await expect(wizard.getByTestId('wizard-user-code')).toBeVisible();
    },
    inside: (page) => page.getByRole('dialog', { name: 'Rizovor First-Run Setup' }),
  },
  {
    name: 'the welcome tour closed from its card',
    path: '/',
    act: async (page) => {
      const card = page.getByRole('dialog', { name: 'Welcome to Rizovor' });
      await card.getByRole('button', { name: 'Close tour' }).press('Enter');
      await expect(card).toHaveCount(0);
    },
  },
];

test.describe('focus after each action, then the Tab order', () => {
  for (const view of focusCases) {
    test(view.name, async ({ app }) => {
      const { page } = app;
      if (view.name.includes('welcome tour')) await app.openClient({ as: 'admin', welcomeTour: true });
      else await app.openDemo({ path: view.path });
      await app.expectNothingLoading();
      await view.act(page);
      await app.expectNothingLoading();
      if (view.expected) await expect(view.expected(page)).toBeFocused();
      else if (view.inside) await expect(view.inside(page).locator(':focus')).toHaveCount(1);
      else await expectHeadingFocused(page);
      // The next Tab goes on from there: to a stop after it, not back to the top of the page.
      const more = await focused(page).evaluate((from) => {
        from.setAttribute('data-tab-from', '');
        const stops = [...document.querySelectorAll<HTMLElement>('a[href], button, input, select, textarea, [tabindex]')];
        return stops.some((stop) => stop.tabIndex >= 0 && !stop.matches(':disabled') && stop.checkVisibility() && from.compareDocumentPosition(stop) & Node.DOCUMENT_POSITION_FOLLOWING);
      });
      await page.keyboard.press('Tab');
      await expect(focused(page)).toHaveCount(1);
      if (more) {
        const after = await focused(page).evaluate((to) => document.querySelector('[data-tab-from]')!.compareDocumentPosition(to) & Node.DOCUMENT_POSITION_FOLLOWING);
        expect(after).toBeTruthy();
      }
    });
  }
});
