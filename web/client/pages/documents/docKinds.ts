import type { DocKind } from '../../frame';

export interface DocKindTexts {
  description: string;
  readOnlyTitle: string;
  readOnlyEmpty: string;
  // The server's template folder, named in the administrator's empty text.
  folder: string;
}

export const docKindTexts: Record<DocKind, DocKindTexts> = {
  policy: {
    description:
      'Policy templates. Click Generate to produce a tenant-specific, control-tagged copy. Generated policies are surfaced on their linked controls and the SSP.',
    readOnlyTitle: 'Policies',
    readOnlyEmpty: 'No policies have been published yet.',
    folder: 'Policies',
  },
  procedure: {
    description: 'Procedure templates. Generated procedures are linked to their associated controls and counted toward SSP completeness.',
    readOnlyTitle: 'Procedures',
    readOnlyEmpty: 'No procedures have been published yet.',
    folder: 'Procedures',
  },
};

export function adminEmptyText(kind: DocKind): string {
  return `No ${kind} templates found under C:\\Users\\Administrator\\Documents\\Compliance\\${docKindTexts[kind].folder}.`;
}
