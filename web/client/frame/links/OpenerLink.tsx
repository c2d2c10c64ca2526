import type { AnchorHTMLAttributes, MouseEvent } from 'react';

export interface OpenerLinkProps extends Omit<AnchorHTMLAttributes<HTMLAnchorElement>, 'href' | 'target' | 'rel'> {
  href: string;
  /** What a plain click does instead of following the address. */
  open: () => void;
}

// A link whose plain click goes through a replaceable opener; the address stays for copying and other ways of opening.
export function OpenerLink({ href, open, onClick, ...rest }: OpenerLinkProps) {
  const click = (event: MouseEvent<HTMLAnchorElement>) => {
    onClick?.(event);
    if (event.defaultPrevented) return;
    event.preventDefault();
    open();
  };
  return <a {...rest} href={href} target="_blank" rel="noopener noreferrer" onClick={click} />;
}
