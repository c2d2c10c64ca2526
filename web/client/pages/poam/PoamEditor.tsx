import { useState, type ChangeEvent, type FormEvent } from 'react';
import { api, Dialog, ErrorBox, FormField, SubmitFooter, localDateTime, useAction, type PoamDraft, type PoamItem } from '../../frame';
import { poamSeverities, poamStatuses, targetDay } from './poamStatus';

export type EditTarget = { kind: 'new' } | { kind: 'existing'; item: PoamItem };

export interface PoamEditorProps {
  target: EditTarget;
  onClose: () => void;
  onSaved: () => void;
}

export const emptyDraft: PoamDraft = {
  controlId: '',
  title: '',
  description: '',
  resources: '',
  severity: 'Medium',
  status: 'Open',
  targetDate: '',
  ownerUsername: '',
};

const text = (v: unknown): string => (typeof v === 'string' ? v : '');

// The editor's own copy; a target stored as a time stamp is edited as its calendar day.
function draftOf(target: EditTarget): PoamDraft & Partial<PoamItem> {
  if (target.kind === 'new') return { ...emptyDraft };
  const item = target.item;
  return {
    ...item,
    controlId: text(item.controlId),
    title: text(item.title),
    description: text(item.description),
    resources: text(item.resources),
    severity: text(item.severity) || 'Medium',
    status: text(item.status) || 'Open',
    targetDate: targetDay(item.targetDate),
    ownerUsername: text(item.ownerUsername),
  };
}

const longTexts = [
  {
    field: 'description',
    label: 'Description / Finding',
    rows: 10,
    placeholder: "What's missing or partially implemented? Reference assessor finding numbers if applicable.",
  },
  { field: 'resources', label: 'Remediation Plan / Resources', rows: 6, placeholder: 'Steps to close the finding. Resources required (budget, headcount, vendor).' },
] as const;

// A value the server sent that is not in the list stays selectable, so saving does not change it silently.
const choices = (known: readonly string[], current: string) => (known.includes(current) ? known : [...known, current]);

interface ChoiceFieldProps {
  id: string;
  label: string;
  known: readonly string[];
  value: string;
  onChange: (e: ChangeEvent<HTMLSelectElement>) => void;
}

function ChoiceField({ id, label, known, value, onChange }: ChoiceFieldProps) {
  return (
    <FormField id={id} label={label}>
      <select className="field" value={value} onChange={onChange}>
        {choices(known, value).map((s) => (
          <option key={s}>{s}</option>
        ))}
      </select>
    </FormField>
  );
}

export function PoamEditor({ target, onClose, onSaved }: PoamEditorProps) {
  const [draft, setDraft] = useState(() => draftOf(target));
  const [refusal, setRefusal] = useState('');
  // The page reloads once the dialog has closed, so the save itself does not.
  const action = useAction();
  const existing = target.kind === 'existing' ? target.item : null;

  const set = (field: keyof PoamDraft) => (e: { target: { value: string } }) => setDraft((d) => ({ ...d, [field]: e.target.value }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (action.busy) return;
    if (!draft.controlId.trim() || !draft.title.trim()) {
      setRefusal('Control ID and title are required.');
      return;
    }
    setRefusal('');
    const saved = await action.run('save', () => (existing ? api.updatePoam(existing.id, draft) : api.createPoam(draft)), { reload: false });
    if (saved) onSaved();
  };

  const title = existing ? `Edit POA&M #${existing.id}` : 'New POA&M Item';
  return (
    <Dialog
      title={title}
      size="lg"
      onClose={onClose}
      onSubmit={(e) => void submit(e)}
      footer={<SubmitFooter onCancel={onClose} submitLabel={existing ? 'Save Changes' : 'Create Item'} busy={action.isBusy('save')} />}
    >
      <div className="space-y-4 pt-2">
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
          <FormField id="poam-control" label="Control ID" required>
            <input className="field font-mono" placeholder="e.g. AC.L2-3.1.5" value={draft.controlId} onChange={set('controlId')} />
          </FormField>
          <ChoiceField id="poam-severity" label="Severity" known={poamSeverities} value={draft.severity} onChange={set('severity')} />
        </div>
        <FormField id="poam-title" label="Title" required>
          <input className="field" placeholder="Brief description of the deficiency" value={draft.title} onChange={set('title')} />
        </FormField>
        {longTexts.map(({ field, label, rows, placeholder }) => (
          <FormField key={field} id={`poam-${field}`} label={label}>
            <textarea rows={rows} className="field" placeholder={placeholder} value={draft[field]} onChange={set(field)} />
          </FormField>
        ))}
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-3">
          <ChoiceField id="poam-status" label="Status" known={poamStatuses} value={draft.status} onChange={set('status')} />
          <FormField id="poam-target" label="Target Date">
            <input type="date" className="field" value={draft.targetDate} onChange={set('targetDate')} />
          </FormField>
          <FormField id="poam-owner" label="Owner">
            <input className="field" placeholder="Username" value={draft.ownerUsername} onChange={set('ownerUsername')} />
          </FormField>
        </div>
        {existing?.closedAt && (
          <p className="text-xs text-slate-500">
            Closed {localDateTime(existing.closedAt)} by {existing.closedByUsername || 'unknown'}
          </p>
        )}
        <ErrorBox message={refusal || action.error} />
      </div>
    </Dialog>
  );
}
