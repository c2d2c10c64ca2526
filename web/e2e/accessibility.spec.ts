import { seriousFindings } from './support/accessibilityCheck';
import type { Page } from '@playwright/test';
import { demoRoles, expect, test, type DemoRole } from './support/app';
import { tapDemoFetch } from './support/demoFetchTap';
import { registeredRoutes } from './support/routes';

// Every registered route of the demo as both roles: serious and critical findings fail.

for (const role of demoRoles) {
  test.describe(`accessibility as ${role}`, () => {
    for (const { path } of registeredRoutes) {
      test(path, async ({ app }) => {
        // The analysis itself takes seconds on a busy machine.
        test.slow();
        await app.openDemo({ role, path });
        expect(await seriousFindings(app.page)).toEqual([]);
      });
    }
  });
}

// Views behind a press: a tab, a dialog, an expanded row. Each is checked where it is open.
const views: { name: string; path: string; role?: DemoRole; grant?: string[]; open: (page: Page) => Promise<void> }[] = [
  {
    name: 'a second tab',
    path: '/admin',
    open: async (page) => {
      const tabs = page.getByRole('tablist', { name: 'Administration' }).getByRole('tab');
      await tabs.first().focus();
      await page.keyboard.press('ArrowRight');
    },
  },
  {
    name: 'the delete confirmation',
    path: '/poam',
    open: async (page) => {
      await page.getByRole('list', { name: 'POA&M items' }).getByRole('button', { name: /^Delete / }).first().click();
      await expect(page.getByRole('dialog', { name: 'Delete POA&M item' })).toBeVisible();
    },
  },
  {
    name: 'an expanded Needs Action row',
    path: '/compliance',
    open: async (page) => {
      await page.getByRole('region', { name: 'Needs Action' }).getByRole('button', { expanded: false }).first().press('Enter');
      await expect(page.getByRole('region', { name: 'Needs Action' }).getByRole('button', { expanded: true }).first()).toBeVisible();
    },
  },
  {
    name: 'the compliance POA&M tab',
    path: '/compliance',
    open: async (page) => {
      await page.getByRole('tab', { name: /^POA&M/ }).click();
      await expect(page.getByRole('tabpanel').getByRole('table')).toBeVisible();
    },
  },
  {
    name: 'an expanded control card with its remediation script',
    path: '/compliance',
    open: async (page) => {
      // A deployable control: its badge says so on the closed card.
      const card = page.locator('[data-family] [data-control]').filter({ hasText: 'Deployable' }).first();
      await card.getByRole('button', { expanded: false }).first().click();
      await card.getByRole('button', { name: 'Preview & Deploy' }).click();
      await expect(card.getByRole('group', { name: 'Remediation script' })).toBeVisible();
    },
  },
  {
    name: 'the Diagnostics tab',
    path: '/security',
    open: async (page) => {
      await page.getByRole('tab', { name: /^Diagnostics/ }).click();
      await expect(page.getByRole('heading', { name: 'Policy diagnostics' })).toBeVisible();
    },
  },
  {
    name: 'the Advanced Remediations dialog',
    path: '/security',
    open: async (page) => {
      await page.getByRole('button', { name: 'Advanced Remediations' }).click();
      await expect(page.getByRole('list', { name: 'Remediations' })).toBeVisible();
    },
  },
  {
    name: 'the Procedures tab of the documents',
    path: '/documents',
    open: async (page) => {
      await page.getByRole('tab', { name: 'Procedures' }).click();
      await expect(page.getByRole('heading', { name: /^Generated Documents/ })).toBeVisible();
    },
  },
  {
    name: 'the tabletop exercises tab',
    path: '/training',
    open: async (page) => {
      await page.getByRole('tab', { name: 'IR Tabletop Exercises' }).click();
      await expect(page.getByRole('button', { name: 'New exercise' })).toBeVisible();
    },
  },
  {
    name: 'a tutorial step',
    path: '/poam',
    open: async (page) => {
      await page.getByRole('button', { name: 'Tutorial' }).click();
      await page.getByRole('button', { name: 'Next' }).click();
      await expect(page.getByRole('dialog').getByText(/Step 2 of/)).toBeAttached();
    },
  },
  {
    name: 'the responsibility matrix for a standard user',
    path: '/about',
    role: 'Standard User',
    open: async (page) => {
      await page.getByRole('button', { name: 'Open Matrix' }).click();
      await expect(page.getByRole('dialog', { name: 'Customer Responsibility Matrix' })).not.toContainText('Loading...');
    },
  },
  {
    name: 'a read-only JML record',
    path: '/jml',
    role: 'Standard User',
    grant: ['jmlView'],
    open: async (page) => {
      await page.getByRole('button', { name: /^Casey Okonkwo/ }).click();
      await expect(page.getByRole('dialog', { name: 'Casey Okonkwo' }).getByText('Checklist (3 of 8 done)')).toBeVisible();
    },
  },
];

test.describe('accessibility of opened views', () => {
  for (const view of views) {
    test(view.name, async ({ app }) => {
      test.slow();
      if (view.grant) await tapDemoFetch(app.page, { grant: view.grant });
      await app.openDemo({ path: view.path, role: view.role });
      await view.open(app.page);
      await app.expectNothingLoading();
      expect(await seriousFindings(app.page)).toEqual([]);
    });
  }
});

// Every tab bar shows its tab in a panel the tab controls and that the tab names, so a screen reader
// can go from the tab to its content and tell what the content is.
const tabbedPages = ['/queue', '/documents', '/training', '/compliance', '/jml', '/logs', '/poam', '/software', '/security', '/admin', '/setup'];

test.describe('tab bars and their panels', () => {
  for (const path of tabbedPages) {
    test(path, async ({ app }) => {
      const { page } = app;
      await app.openDemo({ path });
      await app.expectNothingLoading();
      const lists = page.getByRole('tablist');
      expect(await lists.count()).toBeGreaterThan(0);
      for (const list of await lists.all()) {
        const selected = list.getByRole('tab', { selected: true });
        await expect(selected).toHaveCount(1);
        const panelId = await selected.getAttribute('aria-controls');
        expect(panelId, (await list.getAttribute('aria-label')) ?? 'a tab bar').toBeTruthy();
        const panel = page.locator(`[id="${panelId}"]`);
        await expect(panel).toHaveAttribute('role', 'tabpanel');
        await expect(panel).toHaveAttribute('aria-labelledby', (await selected.getAttribute('id'))!);
      }
    });
  }
});
