import type { AnchorHTMLAttributes } from 'react';
import { OpenerLink } from './OpenerLink';
import { openSignInPage, type SignInRequest } from './signInPage';

export interface SignInLinkProps extends Omit<AnchorHTMLAttributes<HTMLAnchorElement>, 'href' | 'target' | 'rel'> {
  request: SignInRequest;
}

// A link to a Microsoft sign-in page; a plain click goes through the sign-in opener.
export function SignInLink({ request, ...rest }: SignInLinkProps) {
  return <OpenerLink {...rest} href={request.url} open={() => openSignInPage(request)} />;
}
