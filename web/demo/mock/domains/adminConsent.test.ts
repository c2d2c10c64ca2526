import { describe, expect, it } from 'vitest';
import { createTestServer } from '../testServer';
import { answerAdminConsent } from './pim';

// The demo's tenant-wide admin consent: the consent page's answer is what the status reports, dated when given.
const SEEDED = Date.parse('2026-12-15T10:00:00.000Z');
const LATER = SEEDED + 5 * 60_000;

function consentServer() {
  let now = SEEDED;
  const { server, call } = createTestServer(SEEDED, () => now);
  const status = () => call<{ consentedAt?: string; consentStatus?: string }>('GET', '/api/auth/entra/admin-consent-status');
  const requestPage = () => call<{ url: string }>('GET', '/api/auth/entra/admin-consent-url').url;
  const answer = (accepted: boolean) => {
    now = LATER;
    answerAdminConsent(server.context, accepted);
  };
  return { server, status, requestPage, answer };
}

describe('the demo admin consent', () => {
  it("sends the consent request to Microsoft's sign-in page for the sample tenant and app", () => {
    const { server, requestPage } = consentServer();
    const url = new URL(requestPage());
    expect(url.origin).toBe('https://login.microsoftonline.us');
    expect(url.pathname).toBe(`/${server.state.setup.tenantId}/adminconsent`);
    expect(url.searchParams.get('client_id')).toBe(server.state.setup.clientId);
  });

  it.each([
    ['accepted', true, { consentedAt: new Date(LATER).toISOString(), consentStatus: 'granted' }],
    ['declined', false, { consentStatus: 'declined' }],
  ])('reports no outcome while the page is open, then the %s answer', (_, accepted, after) => {
    const { server, status, requestPage, answer } = consentServer();
    const granted = server.context.seed.seedSetup.setupCompleted;
    expect(status()).toEqual({ consentedAt: granted, consentStatus: 'granted' });
    requestPage();
    expect(status()).toEqual({ consentedAt: granted });
    answer(accepted);
    expect(status()).toEqual({ consentedAt: granted, ...after });
  });

  it('records an accepted consent in the audit log', () => {
    const { server, requestPage, answer } = consentServer();
    requestPage();
    answer(true);
    expect(server.state.audit[0]).toMatchObject({ action: 'entra_admin_consent', ts: new Date(LATER).toISOString() });
  });
});
