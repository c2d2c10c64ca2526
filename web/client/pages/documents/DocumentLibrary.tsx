import { Eye, FileText, RefreshCw, Sparkles } from 'lucide-react';
import type { ReactNode } from 'react';
import { ActionButton, api, isAdmin, localDateTime, openServerFile, PageState, useConfirm, useGenerateDocument, useLoad, useUser, type DocArtifact, type DocKind, type DocTemplate } from '../../frame';
import { adminEmptyText, docKindTexts } from './docKinds';
import { artifactsOfKind, groupTemplates, sizeInKb, usableTemplates, type TemplateGroup } from './docLibrary';

export interface DocumentLibraryProps {
  kind: DocKind;
}

const CONTROL_PROMPT = 'Associate this document with a specific control (e.g. AC.L2-3.1.1)? Leave blank for generic.';

function loadLibrary(kind: DocKind) {
  return Promise.all([kind === 'policy' ? api.listPolicies() : api.listProcedures(), api.listArtifacts()]).then(
    ([templates, artifacts]) => ({ templates: usableTemplates(templates), artifacts: artifactsOfKind(artifacts, kind) }),
  );
}

// The organisation's policy or procedure documents; administrators generate, everybody else reads.
export function DocumentLibrary({ kind }: DocumentLibraryProps) {
  const user = useUser();
  const admin = isAdmin(user);
  const texts = docKindTexts[kind];
  const load = useLoad(() => loadLibrary(kind), [kind]);
  const { generating, error: generateError, generate: generateDocument } = useGenerateDocument();
  const [question, ask] = useConfirm();

  const viewTemplate = (relPath: string) => openServerFile(api.rawDocUrl(kind, relPath));
  const viewArtifact = (name: string) => openServerFile(api.artifactUrl(kind, name));

  // A blank answer generates a generic document; cancelling the question generates nothing.
  const generate = (relPath: string) => {
    if (generating.has(relPath)) return;
    ask({
      promptLabel: CONTROL_PROMPT,
      defaultValue: '',
      confirmLabel: 'Generate',
      onConfirm: (answer) => void generateFor(relPath, answer ? answer : null),
    });
  };

  const generateFor = async (relPath: string, controlId: string | null) => {
    if (await generateDocument(relPath, { kind, relPath, controlId })) await load.reload({ silent: true });
  };

  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <p className="max-w-3xl text-sm text-slate-600">{texts.description}</p>
        <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void load.reload()}>
          Refresh
        </ActionButton>
      </div>
      {question}
      {/* Each list says for itself when it is empty. */}
      <PageState load={load} error={generateError} isEmpty={() => false}>
        {({ templates, artifacts }) => {
          const groups = groupTemplates(templates);
          return admin ? (
            <>
              <section className="card p-4">
                <h2 className="mb-3 text-sm font-semibold text-slate-900">Templates</h2>
                {groups.length === 0 ? (
                  <p className="text-sm text-slate-500">{adminEmptyText(kind)}</p>
                ) : (
                  <TemplateGroups
                    groups={groups}
                    renderActions={({ relPath, filename }) => (
                      <>
                        <button type="button" className="btn-ghost" onClick={() => viewTemplate(relPath)} aria-label={`View Template ${filename}`}>
                          <Eye size={14} aria-hidden /> View Template
                        </button>
                        <ActionButton
                          variant="primary"
                          icon={Sparkles}
                          busy={generating.has(relPath)}
                          onClick={() => generate(relPath)}
                          aria-label={`Generate ${filename}`}
                        >
                          Generate
                        </ActionButton>
                      </>
                    )}
                  />
                )}
              </section>
              {artifacts.length > 0 && (
                <section className="card p-4">
                  <h2 className="mb-3 text-sm font-semibold text-slate-900">Generated Documents ({artifacts.length})</h2>
                  <ArtifactList artifacts={artifacts} onView={viewArtifact} />
                </section>
              )}
            </>
          ) : (
            <section className="card p-4">
              <h2 className="mb-3 text-sm font-semibold text-slate-900">
                {texts.readOnlyTitle} ({artifacts.length + templates.length})
              </h2>
              {artifacts.length + templates.length === 0 ? (
                <p className="text-sm text-slate-500">{texts.readOnlyEmpty}</p>
              ) : (
                <div className="space-y-4">
                  {artifacts.length > 0 && (
                    <div>
                      <h3 className="mb-2 text-xs font-semibold tracking-wide text-slate-500 uppercase">Most Recent Versions</h3>
                      <ArtifactList artifacts={artifacts} onView={viewArtifact} />
                    </div>
                  )}
                  <TemplateGroups
                    groups={groups}
                    renderActions={({ relPath, filename }) => (
                      <button type="button" className="btn-ghost" onClick={() => viewTemplate(relPath)} aria-label={`View ${filename}`}>
                        <Eye size={14} aria-hidden /> View
                      </button>
                    )}
                  />
                </div>
              )}
            </section>
          );
        }}
      </PageState>
    </div>
  );
}

function TemplateGroups({ groups, renderActions }: { groups: TemplateGroup[]; renderActions: (template: DocTemplate) => ReactNode }) {
  return (
    <div className="space-y-4">
      {groups.map((group) => (
        <div key={group.category}>
          <h3 className="mb-1 text-xs font-semibold tracking-wide text-slate-500 uppercase">{group.heading}</h3>
          <ul className="divide-y divide-slate-100 rounded-md border border-slate-200">
            {group.templates.map((template) => (
              <li key={template.relPath} className="flex items-center justify-between gap-3 px-3 py-2">
                <span className="flex min-w-0 items-center gap-2 text-sm text-slate-800">
                  <FileText size={14} className="shrink-0 text-slate-400" aria-hidden />
                  <span className="truncate" title={template.filename}>{template.filename}</span>
                </span>
                <span className="flex shrink-0 items-center gap-1">{renderActions(template)}</span>
              </li>
            ))}
          </ul>
        </div>
      ))}
    </div>
  );
}

function ArtifactList({ artifacts, onView }: { artifacts: DocArtifact[]; onView: (name: string) => void }) {
  return (
    <ul className="divide-y divide-slate-100 rounded-md border border-slate-200">
      {artifacts.map((artifact) => (
        <li key={artifact.filename} className="flex items-center justify-between gap-3 px-3 py-2">
          <span className="min-w-0">
            <span className="block truncate text-sm text-slate-800" title={artifact.filename}>{artifact.filename}</span>
            <span className="text-xs text-slate-500">
              {localDateTime(artifact.mtime)} · {sizeInKb(artifact.size)} KB
            </span>
          </span>
          <button type="button" className="btn-ghost shrink-0" onClick={() => onView(artifact.filename)} aria-label={`View ${artifact.filename}`}>
            <Eye size={14} aria-hidden /> View
          </button>
        </li>
      ))}
    </ul>
  );
}
