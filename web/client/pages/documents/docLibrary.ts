import type { DocArtifact, DocKind, DocTemplate } from '../../frame';

export interface TemplateGroup {
  category: string;
  heading: string;
  templates: DocTemplate[];
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

// Templates the library can show: a template without a path can be neither viewed nor generated.
export function usableTemplates(answer: unknown): DocTemplate[] {
  if (!Array.isArray(answer)) return [];
  return answer
    .filter((t): t is Record<string, unknown> => !!t && typeof t === 'object' && text(t.relPath) !== '')
    .map((t) => ({ category: text(t.category), filename: text(t.filename) || text(t.relPath), relPath: text(t.relPath) }));
}

// Generated documents of this kind that have a file name to open.
export function artifactsOfKind(answer: unknown, kind: DocKind): DocArtifact[] {
  if (!Array.isArray(answer)) return [];
  return answer
    .filter((a): a is Record<string, unknown> => !!a && typeof a === 'object' && a.kind === kind && text(a.filename) !== '')
    .map((a) => ({ kind, filename: text(a.filename), mtime: text(a.mtime), size: typeof a.size === 'number' ? a.size : 0 }));
}

// Groups in the order of their first template; templates keep the server's order.
export function groupTemplates(templates: DocTemplate[]): TemplateGroup[] {
  const groups = new Map<string, TemplateGroup>();
  for (const template of templates) {
    let group = groups.get(template.category);
    if (!group) {
      group = { category: template.category, heading: template.category.replaceAll('_', ' '), templates: [] };
      groups.set(template.category, group);
    }
    group.templates.push(template);
  }
  return [...groups.values()];
}

export function sizeInKb(bytes: number): string {
  return (bytes / 1024).toFixed(1);
}
