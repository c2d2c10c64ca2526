import type { ServerFile } from '../api/serverFile';
import { serverFileAddress } from './address';

/** "view" shows a document, "download" saves a file; a browser tab does either from the server's headers. */
export type FileMode = 'view' | 'download';

export interface FileRequest {
  file: ServerFile;
  address: string;
  mode: FileMode;
}

/** Opens one server file; never throws, it reports its own failures. */
export type FileOpener = (request: FileRequest) => void;

// A new window that cannot reach back into this one.
export const openInBrowser: FileOpener = ({ address }) => {
  window.open(address, '_blank', 'noopener,noreferrer');
};

let opener: FileOpener = openInBrowser;

/** Replaces how server files open (the demo answers them in the page); returns the opener it replaced. */
export function setFileOpener(next: FileOpener): FileOpener {
  const previous = opener;
  opener = next;
  return previous;
}

let linkAddress: (file: ServerFile) => string = serverFileAddress;

/**
 * Replaces the address a file link carries, for the ways of opening it that bypass the opener (a middle
 * click, "Open in new tab", a copied link); returns the rule it replaced.
 */
export function setFileLinkAddress(next: (file: ServerFile) => string): (file: ServerFile) => string {
  const previous = linkAddress;
  linkAddress = next;
  return previous;
}

export function fileLinkAddress(file: ServerFile): string {
  return linkAddress(file);
}

export function openServerFile(file: ServerFile, mode: FileMode = 'view'): void {
  opener({ file, address: serverFileAddress(file), mode });
}
