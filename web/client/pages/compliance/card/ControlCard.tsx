import { memo } from 'react';
import { api, ErrorBox, isAdmin as holdsAdmin, useAction, useUser, type Control } from '../../../frame';
import { requirementValue } from '../readiness/requirementValues';
import { headingClass } from './CardPanel';
import { markBorder, cardMark } from '../model/cardLook';
import { ControlCardRow } from './ControlCardRow';
import { DefenderSignals } from './DefenderSignals';
import { EvidenceCapturePanel } from './EvidenceCapturePanel';
import { EvidenceList } from './EvidenceList';
import { GraphDeployPanel } from './GraphDeployPanel';
import { useGroups } from '../model/groups';
import { ImplementationSection } from './ImplementationSection';
import { NotesAndStatus } from './NotesAndStatus';
import { PartialChoice } from './PartialChoice';
import { PeriodActionPanel } from './PeriodActionPanel';
import { periodActions } from '../model/periodActions';
import { RequiredDocuments } from './RequiredDocuments';
import { ScriptDeployPanel } from './ScriptDeployPanel';
import { useControlDetails } from './useControlDetails';
import { statusChange, useControlEdits } from './useControlEdits';
import { VerificationFooter } from './VerificationFooter';

export interface ControlCardProps {
  control: Control;
  expanded: boolean;
  // Handed the control's id, so the list can pass one stable function to every card.
  onToggle: (id: string) => void;
  // Called after any change, so the page reloads the catalogue.
  onChange: () => void;
}

const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : []);

// One control: a collapsed row, and when expanded everything about it. Administrators act, others read.
// Memoised: the page's own state (a search letter, another card opened) leaves the other cards as they are.
export const ControlCard = memo(function ControlCard({ control, expanded, onToggle, onChange }: ControlCardProps) {
  const isAdmin = holdsAdmin(useUser());
  const details = useControlDetails(control.id, expanded);
  const edits = useControlEdits(control);
  const { groups, ensure: ensureGroups } = useGroups();
  const action = useAction();
  const scoring = requirementValue(control.id);
  const legacy = texts(control.legacyEvidence);
  const manualSteps = texts(control.manualSteps);
  const periodAction = periodActions[control.id];

  // The page reloads the catalogue, which hands this card its new record.
  const save = () =>
    action.run(
      'save',
      async () => {
        await api.updateControlStatus(control.id, statusChange(control, edits));
        edits.stopEditing();
        onChange();
      },
      { reload: false },
    );

  return (
    <article className={`overflow-hidden rounded-md border border-l-4 border-slate-200 bg-white ${markBorder[cardMark(control)]}`} data-control={control.id}>
      <ControlCardRow control={control} expanded={expanded} evidenceCount={details.evidence.length + legacy.length} onToggle={() => onToggle(control.id)} />
      {expanded && (
        <div className="space-y-4 border-t border-slate-200 bg-slate-50/60 p-4">
          {control.nistDescription && (
            <section>
              <h4 className={headingClass}>NIST 800-171</h4>
              <p className="mt-1 text-sm text-slate-700">{control.nistDescription}</p>
            </section>
          )}
          <ImplementationSection
            control={control}
            isAdmin={isAdmin}
            editing={edits.editing}
            text={edits.implementation}
            onText={edits.setImplementation}
            onEdit={edits.startEditing}
            onCancel={edits.cancelEditing}
          />
          {isAdmin && control.remediationScript && <ScriptDeployPanel control={control} groups={groups} ensureGroups={ensureGroups} />}
          {isAdmin && control.graphDeploy === true && <GraphDeployPanel control={control} />}
          {isAdmin && periodAction && <PeriodActionPanel action={periodAction} groups={groups} ensureGroups={ensureGroups} onChange={onChange} />}
          {isAdmin && control.scriptable === true && <EvidenceCapturePanel control={control} onChange={onChange} onCaptured={details.reload} />}
          {control.scriptable !== true && manualSteps.length > 0 && (
            <section>
              <h4 className={headingClass}>Manual Implementation Steps</h4>
              <ol className="mt-1 list-decimal space-y-0.5 pl-5 text-sm text-slate-700">
                {manualSteps.map((step, i) => (
                  <li key={i}>{step}</li>
                ))}
              </ol>
            </section>
          )}
          {details.mde && <DefenderSignals mde={details.mde} />}
          <EvidenceList controlId={control.id} files={details.evidence} loading={details.evidenceLoading} legacy={legacy} />
          <RequiredDocuments control={control} details={details} isAdmin={isAdmin} onChange={onChange} />
          {scoring?.kind === 'partial' && (
            <PartialChoice
              controlId={control.id}
              partialCase={scoring.partialCase}
              points={scoring.points}
              partialPoints={scoring.partialPoints}
              canEdit={isAdmin}
              status={control.state.status}
              partial={edits.partial}
              onPartial={edits.setPartial}
            />
          )}
          <NotesAndStatus
            isAdmin={isAdmin}
            notes={edits.notes}
            onNotes={edits.setNotes}
            status={edits.status}
            onStatus={edits.setStatus}
            saving={action.isBusy('save')}
            onSave={() => void save()}
          />
          <ErrorBox message={action.error && `Save failed: ${action.error}`} />
          <VerificationFooter control={control} />
        </div>
      )}
    </article>
  );
});
