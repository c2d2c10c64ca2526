import { expect, type Page } from '@playwright/test';

// Marks the welcome tour as seen so that it does not cover the page, unless a test is about the tour.
export async function skipWelcomeTour(page: Page): Promise<void> {
  await page.addInitScript(() => localStorage.setItem('rizovor.sidebarTour.completed', '1'));
}

export async function signIn(page: Page, username: string, password: string): Promise<void> {
  await page.getByLabel('Username').fill(username);
  await page.getByLabel('Password').fill(password);
  await page.getByRole('button', { name: 'Sign In' }).click();
  // Generous: the machine running the tests may be busy.
  await expect(page.getByRole('button', { name: 'Sign Out' })).toBeVisible({ timeout: 15_000 });
}

export function sidebarLinks(page: Page) {
  return page.locator('aside nav a');
}
