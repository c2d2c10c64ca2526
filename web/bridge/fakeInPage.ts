// Playwright side of the fake bridge: installs it before any page script runs and keeps the
// record of requests across navigations.
import type { Page } from '@playwright/test';
import { installFakeBridge, type FakeBridgeConfig, type RecordedRequest } from './fake';

export interface FakeBridgeInPage {
  /** Requests received so far, from every document of the page. */
  calls: () => RecordedRequest[];
  /** Sends a shell event to the current document. */
  emit: (event: string, payload: unknown) => Promise<boolean>;
}

export async function installFakeBridgeInPage(page: Page, config: FakeBridgeConfig = {}): Promise<FakeBridgeInPage> {
  const calls: RecordedRequest[] = [];
  await page.exposeFunction('__rizovorFakeBridgeReport', (requestJson: string) => {
    calls.push(JSON.parse(requestJson) as RecordedRequest);
  });
  await page.addInitScript(installFakeBridge, config);
  return {
    calls: () => [...calls],
    emit: (event, payload) =>
      page.evaluate(([name, body]) => window.__rizovorFakeBridge?.emit(name, body) ?? false, [event, payload] as const),
  };
}
