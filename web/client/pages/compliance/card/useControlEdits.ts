import { useState } from 'react';
import type { Control, StatusChange } from '../../../frame';
import { requirementValue } from '../readiness/requirementValues';

const storedImplementation = (control: Control) => control.state.overrideImplementation || control.implementation || '';

// The card's editable fields, reset whenever a new control record arrives.
export function useControlEdits(control: Control) {
  const [editing, setEditing] = useState(false);
  const [implementation, setImplementation] = useState(() => storedImplementation(control));
  const [notes, setNotes] = useState(control.state.notes ?? '');
  const [status, setStatus] = useState(control.state.status || 'not-started');
  const [partial, setPartial] = useState(control.state.partialCredit === true);
  // Reset while rendering rather than in an effect: a reload hands every card whose record changed a new
  // one, and an effect would draw each of them a second time.
  const [source, setSource] = useState(control);
  if (source !== control) {
    setSource(control);
    setImplementation(storedImplementation(control));
    setNotes(control.state.notes ?? '');
    setStatus(control.state.status || 'not-started');
    setPartial(control.state.partialCredit === true);
  }

  return {
    editing,
    implementation,
    notes,
    status,
    partial,
    setPartial,
    setImplementation,
    setNotes,
    setStatus,
    startEditing: () => setEditing(true),
    cancelEditing: () => {
      setImplementation(storedImplementation(control));
      setEditing(false);
    },
    stopEditing: () => setEditing(false),
  };
}

// What Save sends: the implementation only while it is being edited, null when it matches the baseline;
// the partial choice only for the requirements whose scoring has one.
export function statusChange(
  control: Control,
  edits: { editing: boolean; implementation: string; notes: string; status: string; partial?: boolean },
): StatusChange {
  const change: StatusChange = { status: edits.status, notes: edits.notes };
  if (edits.editing) change.overrideImplementation = edits.implementation !== (control.implementation ?? '') ? edits.implementation : null;
  if (requirementValue(control.id)?.kind === 'partial') change.partialCredit = edits.partial === true;
  return change;
}
