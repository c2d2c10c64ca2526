import type { SeedControl } from '../../seed/controls';
import { stableFileSize } from './fileSize';

type ControlLike = { evidence?: { filename: string }[]; description?: string };

/** A control with the fields the control card reads added: the requirement text and evidence sizes. */
export function controlAnswer<T extends ControlLike>(control: T) {
  return {
    ...control,
    ...(control.description === undefined ? {} : { nistDescription: control.description }),
    ...(control.evidence === undefined ? {} : { evidence: control.evidence.map((e) => ({ ...e, size: stableFileSize(e.filename) })) }),
  };
}

/**
 * A verification run over the scriptable controls as seeded: complete ones pass, those in progress
 * are partial and the rest fail. The demo changes no control, so nothing is newly completed or downgraded.
 */
export function autoVerifyAnswer(controls: readonly SeedControl[], now: number) {
  const checked = controls.filter((c) => c.scriptable);
  const count = (status: string) => checked.filter((c) => c.state.status === status).length;
  const pass = count('complete');
  const partial = count('in-progress');
  return {
    ok: true,
    demo: true,
    total: checked.length,
    counts: { pass, partial, fail: checked.length - pass - partial, unknown: 0, error: 0 },
    autoCompleted: 0,
    autoDowngraded: 0,
    downgradedControls: [],
    timestamp: new Date(now).toISOString(),
  };
}
