import type { FileOpener } from '../../client/frame/download/opener';
import type { DomainContext } from '../mock/domains/context';
import { DemoFailure, RouteTable } from '../mock/router';
import { complianceFiles } from './complianceFiles';
import { documentFiles } from './documentFiles';
import type { DemoFile, FileRoute } from './fileRoute';
import { registerFiles } from './registerFiles';
import { isViewable, showFile } from './viewer';

/** Every file address of the catalogue, answered in the page. */
export function createFileTable(context: DomainContext): RouteTable<FileRoute> {
  return new RouteTable([...complianceFiles(context), ...documentFiles(context), ...registerFiles(context)]);
}

/** Builds the file a server file stands for, or says why the demo has none; never throws. */
export function buildDemoFile(table: RouteTable<FileRoute>, path: string, query: Readonly<Record<string, string>>): DemoFile | DemoFailure {
  const found = table.match('GET', `/api${path}`);
  if (!found) return new DemoFailure(501, `The demo has no file for GET /api${path}`);
  try {
    return found.route.build({ params: found.params, query });
  } catch (error) {
    return new DemoFailure(400, error instanceof Error ? error.message : String(error));
  }
}

export interface DemoOpenerDeps {
  doc: Document;
  /** The server's refusal of a file for the signed-in role, or null when it may have it. */
  refuse: (path: string) => DemoFailure | null;
  createUrl: (blob: Blob) => string;
  report?: (message: string) => void;
}

/** Saves a file through a link with a download name; the address stays valid for the page's life. */
export function saveFile(doc: Document, createUrl: (blob: Blob) => string, file: DemoFile): void {
  const link = doc.createElement('a');
  link.href = createUrl(new Blob([file.body as BlobPart], { type: file.type }));
  link.download = file.name;
  link.hidden = true;
  doc.body.append(link);
  link.click();
  link.remove();
}

/**
 * The demo's file opener: the file is built from the demo's data as a Blob, then shown in the page or
 * saved; nothing goes to the network. A file the demo cannot build is shown as an error and logged.
 */
export function createDemoOpener(table: RouteTable<FileRoute>, { doc, refuse, createUrl, report = console.error }: DemoOpenerDeps): FileOpener {
  return ({ file, mode }) => {
    const built = refuse(file.path) ?? buildDemoFile(table, file.path, file.query);
    if (built instanceof DemoFailure) {
      report(built.error);
      showFile(doc, { name: file.path.split('/').pop() ?? file.path, error: built.error });
      return;
    }
    const demoFile = built;
    const save = () => saveFile(doc, createUrl, demoFile);
    if (mode === 'view' && isViewable(demoFile)) showFile(doc, demoFile, save);
    else save();
  };
}
