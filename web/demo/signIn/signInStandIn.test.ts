// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SignInRequest } from '../../client/frame/links/signInPage';
import { createSignInStandIn } from './signInStandIn';

// The demo's stand-in for Microsoft's sign-in pages: it names the real address and records the answer a sign-in would give.
const CONSENT = 'https://login.microsoftonline.us/00000000-0000-0000-0000-000000000000/adminconsent?client_id=abc';
const DEVICE = 'https://microsoft.com/deviceloginus';

let answerConsent: ReturnType<typeof vi.fn<(accepted: boolean) => void>>;
const open = (request: SignInRequest) => {
  createSignInStandIn({ doc: document, answerConsent })(request);
  return document.querySelector<HTMLDialogElement>('dialog[data-demo-sign-in]')!;
};
const press = (dialog: HTMLDialogElement, label: string) => [...dialog.querySelectorAll('button')].find((b) => b.textContent === label)!.click();

beforeEach(() => {
  document.body.innerHTML = '';
  answerConsent = vi.fn<(accepted: boolean) => void>();
});

describe('the sign-in stand-in', () => {
  it.each([
    ['Accept', [[true]]],
    ['Decline', [[false]]],
  ])('records "%s" on the consent page as the consent answer and closes', (button, calls) => {
    const dialog = open({ kind: 'admin-consent', url: CONSENT });
    expect(dialog.dataset.demoSignIn).toBe('admin-consent');
    expect(dialog.querySelector('code')?.textContent).toBe(CONSENT);
    press(dialog, button);
    expect(answerConsent.mock.calls).toEqual(calls);
    expect(document.querySelector('dialog')).toBeNull();
  });

  it('shows the device code to enter at the device login, and answers no consent', () => {
    const dialog = open({ kind: 'device-code', url: DEVICE, userCode: 'KBRJ-ZQHX' });
    expect(dialog.querySelector('code')?.textContent).toBe(DEVICE);
    expect(dialog.textContent).toContain('KBRJ-ZQHX');
    expect([...dialog.querySelectorAll('button')].map((b) => b.textContent)).toEqual(['Close']);
    press(dialog, 'Close');
    expect(answerConsent).not.toHaveBeenCalled();
  });
});
