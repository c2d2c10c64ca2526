import { expect, test } from './support/app';
import { pageStoreServer } from './support/pageStoreServer';

// The shared helper's own checks: each must fail on the fault it is there to catch.
test.use({ baseURL: pageStoreServer.url });

test.describe('the shared page helper', () => {
  for (const [shown, broken] of [
    ['undefined', 'Owner: undefined'],
    ['NaN', 'NaN%'],
    ['[object Object]', 'Status: [object Object]'],
    ['Invalid Date', 'Due Invalid Date'],
  ]) {
    test(`fails on "${shown}" on screen`, async ({ app }) => {
      await app.openDemo();
      await app.page.evaluate((text) => {
        document.querySelector('main')!.insertAdjacentHTML('beforeend', `<p id="planted">${text}</p>`);
      }, broken);
      await expect(app.expectCleanScreen()).rejects.toThrow(/broken values on screen at \//);
      // Hidden text is not on screen.
      await app.page.evaluate(() => document.getElementById('planted')!.setAttribute('hidden', ''));
      await app.expectCleanScreen();
    });
  }

  test('fails on the error screen and on a page that failed to load', async ({ app }) => {
    await app.openDemo();
    await app.page.evaluate(() => document.querySelector('main')!.insertAdjacentHTML('beforeend', '<div data-page-failure>failed</div>'));
    await expect(app.expectCleanScreen()).rejects.toThrow(/page failure at \//);
    app.allowPageError(/^planted$/);
    await app.page.evaluate(() => setTimeout(() => {
      throw new Error('planted');
    }));
    await expect(app.errorScreen()).toBeVisible();
    await expect(app.expectCleanScreen()).rejects.toThrow(/error screen at \//);
    app.allowErrorScreen();
  });

  test('fails on a loading state still up after ten seconds', async ({ app }) => {
    await app.openDemo();
    await app.page.evaluate(() => document.querySelector('main')!.insertAdjacentHTML('beforeend', '<p id="stuck">Loading controls...</p>'));
    await expect(app.expectNothingLoading()).rejects.toThrow(/still loading after 10 s at \//);
    await app.page.evaluate(() => document.getElementById('stuck')!.remove());
    await app.expectNothingLoading();
  });

  test('fails on a console error or a page error unless the test allows it', async ({ app }) => {
    await app.openDemo();
    await app.page.evaluate(() => {
      console.error('planted console error');
      setTimeout(() => {
        throw new Error('planted page error');
      });
    });
    await expect(app.errorScreen()).toBeVisible();
    app.allowErrorScreen();
    await expect(app.verify()).rejects.toThrow(/page errors/);
    app.allowPageError(/^planted page error$/);
    await expect(app.verify()).rejects.toThrow(/console errors/);
    app.allowConsoleError(/^planted console error/);
    await app.verify();
  });
});
