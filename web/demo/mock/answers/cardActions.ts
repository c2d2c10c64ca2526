import type { SeedControl } from '../../seed/controls';

const VERDICTS: Record<string, { status: string; message: string }> = {
  complete: { status: 'pass', message: 'Demo capture: the seeded tenant shows this control in place.' },
  'in-progress': { status: 'partial', message: 'Demo capture: the seeded tenant shows this control partly in place.' },
};
const NOT_IN_PLACE = { status: 'fail', message: 'Demo capture: the seeded tenant does not show this control yet.' };

/** An evidence capture as the control's seeded status would come out; nothing is stored. */
export function captureAnswer(control: SeedControl | undefined, id: string, now: number) {
  const day = new Date(now).toISOString().slice(0, 10);
  return {
    ok: true,
    demo: true,
    files: [{ filename: `${id.toLowerCase().replace(/[^a-z0-9]+/g, '-')}-capture-${day}.json` }],
    verdict: VERDICTS[control?.state.status ?? ''] ?? NOT_IN_PLACE,
  };
}

type Body = { groupId?: unknown; scanType?: unknown } | undefined;

function scope(body: Body, groups: readonly { id: string; memberCount: number }[], deviceCount: number) {
  const group = typeof body?.groupId === 'string' ? groups.find((g) => g.id === body.groupId) : undefined;
  return group ? { scope: 'group', count: group.memberCount } : { scope: 'tenant', count: deviceCount };
}

/** A Defender scan or signature update that every device in the chosen scope accepts. */
export function dispatchAnswer(body: Body, groups: readonly { id: string; memberCount: number }[], deviceCount: number, scan: boolean) {
  const target = scope(body, groups, deviceCount);
  return {
    ok: true,
    demo: true,
    ...(scan ? { scanType: body?.scanType === 'full' ? 'full' : 'quick' } : {}),
    succeeded: target.count,
    total: target.count,
    scope: target.scope,
    results: [],
  };
}

/** A vulnerability snapshot counted from the seeded findings. */
export function tvmSnapshotAnswer(vulnerabilities: readonly { severity: string }[]) {
  const count = (severity: string) => vulnerabilities.filter((v) => v.severity.toLowerCase() === severity).length;
  return { ok: true, demo: true, snapshot: { vulnerabilities: { total: vulnerabilities.length, critical: count('critical'), high: count('high') } } };
}
