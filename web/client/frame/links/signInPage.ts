// Pages that leave this application for a Microsoft sign-in: how they open is replaceable, as the demo
// has no tenant to sign in to and stands in for them in the page.

/** What the sign-in is for: a tenant-wide admin consent, or a device-code sign-in with its code. */
export type SignInRequest = { kind: 'admin-consent'; url: string } | { kind: 'device-code'; url: string; userCode?: string };

export type SignInOpener = (request: SignInRequest) => void;

// A new tab that cannot reach back into this one.
export const openSignInInBrowser: SignInOpener = ({ url }) => {
  window.open(url, '_blank', 'noopener,noreferrer');
};

let opener: SignInOpener = openSignInInBrowser;

/** Replaces how sign-in pages open; returns the opener it replaced. */
export function setSignInOpener(next: SignInOpener): SignInOpener {
  const previous = opener;
  opener = next;
  return previous;
}

export function openSignInPage(request: SignInRequest): void {
  opener(request);
}
