import type { ServerFile } from '../../client/frame/api/serverFile';
import { DEMO_ENTRY } from '../demoGlobal';
import type { DemoRole } from '../seed/users';
import { DemoFailure, type RouteTable } from '../mock/router';
import { buildDemoFile, saveFile } from './demoOpener';
import type { DemoFile, FileRoute } from './fileRoute';
import { isViewable } from './viewer';

const FILE_PARAM = 'file';
const ROLE_PARAM = 'as';

/**
 * A file link's address in the demo: the demo page itself, asked for the file. The mock server answers only
 * the page's own requests, so a link opened in a new tab comes back here and the new page builds the file.
 * No session token goes into it; the demo role does, as a new tab may not share the page's session, and the
 * new page must refuse what the server would refuse that role.
 */
export function demoFileAddress(file: ServerFile, role: DemoRole): string {
  const query = new URLSearchParams(Object.entries(file.query)).toString();
  const params = new URLSearchParams({ [FILE_PARAM]: query ? `${file.path}?${query}` : file.path, [ROLE_PARAM]: role });
  return `${DEMO_ENTRY}&${params}`;
}

/** The demo role a file address was made for, when it names one. */
export function fileRequestRole(search: string): DemoRole | null {
  const role = new URLSearchParams(search).get(ROLE_PARAM);
  return role === 'standard' || role === 'admin' ? role : null;
}

/** The file a demo address asks for, or null for the demo's ordinary start. */
export function fileRequestOf(search: string): { path: string; query: Record<string, string> } | null {
  const asked = new URLSearchParams(search).get(FILE_PARAM);
  if (!asked?.startsWith('/')) return null;
  const [path, query = ''] = asked.split(/\?(.*)/s);
  return { path, query: Object.fromEntries(new URLSearchParams(query)) };
}

// Text shows as text: the browser would offer a CSV or Markdown file for saving rather than show it.
function shownType(file: DemoFile): string {
  return file.type.startsWith('text/html') ? file.type : 'text/plain; charset=utf-8';
}

/** The server's refusal of a file for the user asking, or null when they may have it. */
export type FileRefusal = (path: string) => DemoFailure | null;

export interface FileTabDeps {
  doc: Document;
  refuse: FileRefusal;
  location: Pick<Location, 'search' | 'replace'>;
  createUrl: (blob: Blob) => string;
}

function say(doc: Document, text: string, alert = false): void {
  const p = doc.createElement('p');
  p.textContent = text;
  if (alert) p.setAttribute('role', 'alert');
  Object.assign(p.style, { font: '14px system-ui, sans-serif', margin: '24px', color: alert ? '#b91c1c' : '#0f172a' });
  doc.body.replaceChildren(p);
}

/**
 * Answers a demo address that asks for a file: a file that can be read replaces the page, any other is
 * saved. True when the address asked for a file, so the client does not start.
 */
export function answerFileTab(table: RouteTable<FileRoute>, { doc, refuse, location, createUrl }: FileTabDeps): boolean {
  const request = fileRequestOf(location.search);
  if (!request) return false;
  const built = refuse(request.path) ?? buildDemoFile(table, request.path, request.query);
  if (built instanceof DemoFailure) {
    say(doc, built.error, true);
    return true;
  }
  if (isViewable(built)) {
    location.replace(createUrl(new Blob([built.body as BlobPart], { type: shownType(built) })));
    return true;
  }
  say(doc, `${built.name} was saved by your browser (demo file, built from the sample organisation).`);
  saveFile(doc, createUrl, built);
  return true;
}
