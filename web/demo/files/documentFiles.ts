import type { DomainContext } from '../mock/domains/context';
import { copyStem, templatesAnswer } from '../mock/domains/documentTemplates';
import { DemoFailure } from '../mock/router';
import { fileRoute, HTML, type FileRoute } from './fileRoute';
import { escapeHtml, htmlDocument } from './formats';

// A Word document cannot be made in the page, so templates and generated documents open as HTML renditions.
export function documentFiles({ seed, state }: DomainContext): FileRoute[] {
  // Read when a file is asked for, not when the file routes are laid out at the start.
  const documents = () => [...seed.seedPolicies, ...seed.seedProcedures];
  const company = () => seed.seedPublicConfig.companyName;
  const rendition = (filename: string, title: string, lines: string[]) => ({
    name: `${filename.replace(/\.docx$/, '')}.html`,
    type: HTML,
    body: htmlDocument(title, lines.map((l) => `<p>${escapeHtml(l)}</p>`).join('\n')),
  });
  return [
    fileRoute('rawDocUrl', '/api/docs/raw', ({ query }) => {
      const template = templatesAnswer(documents()).find((t) => t.relPath === query.relPath);
      if (!template) return new DemoFailure(404, `Template not found: ${query.relPath ?? ''}`);
      return rendition(template.filename, template.name, [`Template: ${template.relPath}`, `Version ${template.version}.`, `Purpose: the ${template.name.toLowerCase()} of ${company()}.`]);
    }),
    fileRoute('artifactUrl', '/api/docs/artifact', ({ query }) => {
      const generated = state.generatedDocs.find((d) => d.filename === query.name);
      if (generated) return rendition(generated.filename, generated.filename, [`Generated ${generated.generatedAt} from ${generated.templatePath}.`, generated.controlId ? `For control ${generated.controlId}.` : 'Not tied to a control.']);
      const seeded = documents().find((d) => query.name?.startsWith(copyStem(d)));
      if (seeded) return rendition(query.name ?? seeded.name, seeded.name, [`Version ${seeded.version}, published ${seeded.updatedAt}.`, `${company()} - ${seeded.name}.`]);
      const artifact = seed.seedArtifacts.find((a) => a.name === query.name);
      if (artifact) return rendition(artifact.name, artifact.name, [`Generated ${artifact.generatedAt}.`]);
      return new DemoFailure(404, `No document ${query.name ?? ''}`);
    }),
  ];
}
