import type { SeedControl } from '../../seed/controls';
import type { SeedUser } from '../../seed/users';

type SeedPoamItem = {
  id: number;
  controlId: string;
  status: string;
  owner: string;
  priority: string;
  completedAt?: string;
};

// The seed keeps its own working vocabulary; the POA&M page reads the register's.
const STATUS: Record<string, string> = { planned: 'Open', in_progress: 'In Progress', completed: 'Complete' };
const SEVERITY: Record<string, string> = { low: 'Low', medium: 'Medium', high: 'High', critical: 'Critical' };
const CLOSED = new Set(['Complete', 'Risk Accepted', 'Deferred']);

/** Each seed item with the fields the POA&M page reads added; the seed's own fields stay as they are. */
export function poamItemsAnswer<T extends SeedPoamItem>(items: readonly T[], users: readonly SeedUser[]) {
  return items.map((item) => {
    const owner = users.find((u) => u.full_name === item.owner)?.username ?? '';
    return {
      ...item,
      status: STATUS[item.status] ?? item.status,
      severity: SEVERITY[item.priority] ?? 'Medium',
      ownerUsername: owner,
      ...(item.completedAt === undefined ? {} : { closedAt: item.completedAt, closedByUsername: owner }),
    };
  });
}

/**
 * The fixed gap counts plus the summary the POA&M page reads: the controls not yet implemented,
 * and those of them that no open POA&M item covers.
 */
export function poamGapsAnswer(
  fixed: { open: number; total: number; completed: number },
  controls: readonly SeedControl[],
  items: readonly SeedPoamItem[],
  users: readonly SeedUser[],
) {
  const tracked = new Set(poamItemsAnswer(items, users).filter((i) => !CLOSED.has(i.status)).map((i) => i.controlId));
  const gaps = controls
    .filter((c) => c.state.status !== 'complete' && c.state.status !== 'n/a')
    .map((c) => ({ id: c.id, title: c.title, family: c.family, status: c.state.status }));
  return {
    ...fixed,
    implemented: controls.filter((c) => c.state.status === 'complete').length,
    totalControls: controls.length,
    gaps,
    gapsWithoutPoam: gaps.filter((g) => !tracked.has(g.id)),
  };
}
