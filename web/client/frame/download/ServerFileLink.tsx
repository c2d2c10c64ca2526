import type { AnchorHTMLAttributes } from 'react';
import type { ServerFile } from '../api/serverFile';
import { OpenerLink } from '../links/OpenerLink';
import { fileLinkAddress, openServerFile, type FileMode } from './opener';

export interface ServerFileLinkProps extends Omit<AnchorHTMLAttributes<HTMLAnchorElement>, 'href' | 'target' | 'rel'> {
  file: ServerFile;
  mode?: FileMode;
}

// A link to a server file: its address gives the file however the link is opened, and a plain click goes through the file opener.
export function ServerFileLink({ file, mode = 'view', ...rest }: ServerFileLinkProps) {
  return <OpenerLink {...rest} href={fileLinkAddress(file)} open={() => openServerFile(file, mode)} />;
}
