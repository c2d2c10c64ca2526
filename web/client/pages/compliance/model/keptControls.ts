import type { Control } from '../../../frame';

const reading = (control: Control) => JSON.stringify(control);

/**
 * A reload brings every control as a new object. Each one that reads exactly as before stays the object the
 * page already holds, and the list itself stays when nothing in it changed: the cards, memoised on their
 * control, draw again only where the record changed, and a card's unsaved edits are reset only by a change
 * to its own record.
 */
export function keepUnchanged(previous: Control[], next: Control[]): Control[] {
  if (previous.length === 0) return next;
  const before = new Map(previous.map((control) => [control.id, control]));
  let changed = previous.length !== next.length;
  const kept = next.map((control, index) => {
    const earlier = before.get(control.id);
    if (earlier !== undefined && reading(earlier) === reading(control)) {
      if (previous[index] !== earlier) changed = true;
      return earlier;
    }
    changed = true;
    return control;
  });
  return changed ? kept : previous;
}
