import type { ControlDocLink, DocArtifact, GenerateDocRequest, LinkedDoc } from '../../../client/frame/api';
import { bodyOf, DemoFailure, route, type DemoRoute } from '../router';
import { once } from '../../seed/lazySections';
import { ok, type DomainContext } from './context';
import { artifactsAnswer, controlLinksAnswer, copyStem, publishedName, requirementsAnswer, templatesAnswer } from './documentTemplates';
import { stableFileSize } from './fileSize';

const NO_LIBRARY = 'The demo carries no requirement library; a live server shows the assessment guidance for each control here.';

const linkKey = (controlId: string, kind: string, filename: string) => `${controlId}|${kind}|${filename}`;

// The document library: templates, generated documents and the documents linked to a control.
export function documentRoutes({ seed, state, stamp }: DomainContext): DemoRoute[] {
  // Gathered for the first request that reads them, not when the routes are laid out at the start.
  const documents = once(() => [...seed.seedPolicies, ...seed.seedProcedures]);
  const control = (id: string | null) => state.controls.find((c) => c.id === id);
  const templates = once(() => templatesAnswer(documents()));
  const linksFor = (controlId: string) => {
    const links = controlLinksAnswer(documents(), control(controlId));
    const kept = (kind: string) => (doc: LinkedDoc) => !state.unlinkedDocs.has(linkKey(controlId, kind, doc.filename));
    const generated = (kind: string) =>
      state.generatedDocs.filter((d) => d.controlId === controlId && d.kind === kind).map(({ filename, templatePath, generatedAt }) => ({ filename, templatePath, generatedAt }));
    return {
      policies: [...links.policies, ...generated('policy')].filter(kept('policy')),
      procedures: [...links.procedures, ...generated('procedure')].filter(kept('procedure')),
    };
  };
  return [
    route('listPolicies', 'GET', '/api/docs/policies', () => templatesAnswer(seed.seedPolicies)),
    route('listProcedures', 'GET', '/api/docs/procedures', () => templatesAnswer(seed.seedProcedures)),
    route('listArtifacts', 'GET', '/api/docs/artifacts', () => [
      ...artifactsAnswer(seed.seedArtifacts, documents()),
      ...state.generatedDocs.map(({ kind, filename, generatedAt, size }): DocArtifact => ({ kind, filename, mtime: generatedAt, size })),
    ]),
    route('getControlRequirements', 'GET', '/api/docs/requirements', ({ query }) =>
      requirementsAnswer({ requirements: [], guidance: NO_LIBRARY }, documents(), control(query.get('controlId'))),
    ),
    route('getControlDocLinks', 'GET', '/api/docs/artifacts/for-control', ({ query }) => linksFor(query.get('controlId') ?? '')),
    route('removeControlDocLink', 'DELETE', '/api/docs/artifacts/for-control', (ctx) => {
      const link = bodyOf<ControlDocLink>(ctx);
      if (!link.controlId || !link.kind || !link.filename) return new DemoFailure(400, 'A control, a kind and a file name are required.');
      state.unlinkedDocs.add(linkKey(link.controlId, link.kind, link.filename));
      return ok();
    }),
    // A new version of the template, named as the server names tenant copies, kept with the generated documents.
    // Its number is the one the control's card offers: one past the versions linked to the control.
    route('generateDoc', 'POST', '/api/docs/generate', (ctx) => {
      const request = bodyOf<GenerateDocRequest>(ctx);
      const template = templates().find((t) => t.relPath === request.relPath);
      if (!template || (request.kind !== 'policy' && request.kind !== 'procedure')) return new DemoFailure(404, `Template not found: ${request.relPath ?? ''}`);
      const kind = request.kind;
      const ofTemplate = (docs: readonly LinkedDoc[]) => docs.filter((d) => d.templatePath === template.relPath);
      const onDisk = new Set([publishedName(template), ...ofTemplate(state.generatedDocs).map((d) => d.filename)]);
      const shown = request.controlId ? ofTemplate(linksFor(request.controlId)[kind === 'policy' ? 'policies' : 'procedures']).length : onDisk.size;
      const name = (version: number) => `${copyStem(template)}_v${String(version).padStart(3, '0')}.docx`;
      // A number already on disk is skipped rather than overwritten: a removed link leaves its file behind.
      let version = shown + 1;
      while (onDisk.has(name(version))) version += 1;
      const filename = name(version);
      state.generatedDocs.push({ kind, filename, templatePath: template.relPath, controlId: request.controlId ?? null, generatedAt: stamp(), size: stableFileSize(filename) });
      return { ok: true, downloadUrl: `/api/docs/artifact?${new URLSearchParams({ kind, name: filename })}` };
    }),
    route('getInheritanceMatrix', 'GET', '/api/docs/inheritance-matrix', () => seed.seedMatrix, 'text/markdown; charset=utf-8'),
  ];
}
