import type { SignInOpener, SignInRequest } from '../../client/frame/links/signInPage';
import { showDemoDialog, style } from '../dialog/demoDialog';

export interface SignInStandInDeps {
  doc: Document;
  /** Records what Microsoft's consent page would report back. */
  answerConsent: (accepted: boolean) => void;
}

interface StandIn {
  title: string;
  steps: string[];
  buttons: { label: string; primary?: boolean; onClick?: () => void }[];
}

function standInFor(request: SignInRequest, answerConsent: SignInStandInDeps['answerConsent']): StandIn {
  if (request.kind === 'admin-consent') {
    return {
      title: "Microsoft's admin-consent page",
      steps: [
        'You sign in as a Global Administrator or Privileged Role Administrator of the tenant.',
        "Microsoft lists every permission the app registration asks for, delegated and application.",
        'You click Accept. Microsoft records tenant-wide consent and returns to the server, which dates the grant.',
      ],
      buttons: [
        { label: 'Decline', onClick: () => answerConsent(false) },
        { label: 'Accept', primary: true, onClick: () => answerConsent(true) },
      ],
    };
  }
  return {
    title: "Microsoft's device sign-in page",
    steps: [
      `You enter the one-time code ${request.userCode || 'shown on the page'}.`,
      'You sign in with your Entra account and confirm that Rizovor may act for you.',
      'The page that is waiting notices the sign-in and links your account; in the demo it links at its next check.',
    ],
    buttons: [{ label: 'Close', primary: true }],
  };
}

/**
 * The demo's stand-in for Microsoft's sign-in pages: the sample tenant has nobody to sign in, so the page
 * says what would happen at the real address and records the answer a real sign-in would give.
 */
export function createSignInStandIn({ doc, answerConsent }: SignInStandInDeps): SignInOpener {
  return (request) => {
    const standIn = standInFor(request, answerConsent);
    const body = doc.createElement('div');
    style(body, { font: '14px system-ui, sans-serif', color: '#0f172a' });
    const address = doc.createElement('p');
    address.append('A live install opens ');
    const code = doc.createElement('code');
    code.textContent = request.url;
    address.append(code, ' in a new tab. There:');
    const steps = doc.createElement('ol');
    for (const text of standIn.steps) {
      const item = doc.createElement('li');
      item.textContent = text;
      steps.append(item);
    }
    body.append(address, steps);
    showDemoDialog(doc, {
      title: standIn.title,
      note: 'Demo: the sample tenant has no Microsoft sign-in, so this stands in for it.',
      body,
      buttons: standIn.buttons,
      data: { demoSignIn: request.kind },
    });
  };
}
