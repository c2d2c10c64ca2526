import { useRef, useState } from 'react';
import { api, errorMessage, openInNewWindow, useConfirm, withToken, type Control, type DocKind, type LinkedDoc } from '../../frame';
import { headingClass } from './CardPanel';
import { RequiredDocumentBlock } from './RequiredDocumentBlock';
import type { ControlDetails } from './useControlDetails';

export interface RequiredDocumentsProps {
  control: Control;
  details: ControlDetails;
  isAdmin: boolean;
  onChange: () => void;
}

const listKey = { policy: 'policies', procedure: 'procedures' } as const;

// The policies and procedures a control needs, generated per control and kept as linked documents.
export function RequiredDocuments({ control, details, isAdmin, onChange }: RequiredDocumentsProps) {
  const [generating, setGenerating] = useState<ReadonlySet<string>>(new Set());
  const inFlight = useRef(new Set<string>());
  const [docError, setDocError] = useState('');
  const [confirmDialog, ask] = useConfirm();
  const { requirements, links } = details;
  if (requirements.policies.length === 0 && requirements.procedures.length === 0) return null;

  const open = (kind: DocKind, doc: LinkedDoc) => openInNewWindow(withToken(api.artifactUrl(kind, doc.filename)));

  const generate = async (kind: DocKind, template: { templateBase: string; diskFile?: string }) => {
    if (!template.diskFile) {
      setDocError(`Template not found on disk: ${template.templateBase}.docx`);
      return;
    }
    const base = template.templateBase;
    if (inFlight.current.has(base)) return;
    inFlight.current.add(base);
    setGenerating(new Set(inFlight.current));
    try {
      const answer = await api.generateDoc({ kind, relPath: template.diskFile, controlId: control.id });
      if (answer?.ok && answer.downloadUrl) openInNewWindow(withToken(answer.downloadUrl));
      await details.reloadLinks();
      onChange();
      setDocError('');
    } catch (e) {
      setDocError(errorMessage(e));
    } finally {
      inFlight.current.delete(base);
      setGenerating(new Set(inFlight.current));
    }
  };

  const remove = (kind: DocKind, doc: LinkedDoc) =>
    ask({
      message: `Remove ${doc.filename} from this control? (The file stays on disk.)`,
      destructive: true,
      onConfirm: async () => {
        try {
          await api.removeControlDocLink({ controlId: control.id, kind, filename: doc.filename });
        } catch (e) {
          setDocError(errorMessage(e));
        }
        await details.reloadLinks();
      },
    });

  const blocks = (kind: DocKind) =>
    requirements[listKey[kind]].map((requirement, i) => (
      <RequiredDocumentBlock
        key={`${kind}-${requirement.baseId}-${i}`}
        kind={kind}
        requirement={requirement}
        linked={links[listKey[kind]]}
        isAdmin={isAdmin}
        generating={generating}
        onGenerate={(k, t) => void generate(k, t)}
        onOpen={open}
        onRemove={remove}
      />
    ));

  return (
    <section className="space-y-2">
      <h4 className={headingClass}>Policies &amp; Procedures required for this control</h4>
      {docError && <p className="text-sm text-red-600">{docError}</p>}
      {blocks('policy')}
      {blocks('procedure')}
      {confirmDialog}
    </section>
  );
}
