import { AlertTriangle, CheckCircle2, Clock, PauseCircle, ShieldAlert, type LucideIcon } from 'lucide-react';
import type { PoamGaps, PoamItem, PoamSeverity, PoamStatus, Tone } from '../../frame';

export const poamSeverities: PoamSeverity[] = ['Low', 'Medium', 'High', 'Critical'];
export const poamStatuses: PoamStatus[] = ['Open', 'In Progress', 'Complete', 'Risk Accepted', 'Deferred'];

// Closed items stay in the record for assessors; every other status is still being worked.
export const closedStatuses: readonly string[] = ['Complete', 'Risk Accepted', 'Deferred'];

export function isOpen(item: Pick<PoamItem, 'status'>): boolean {
  return !closedStatuses.includes(item.status);
}

// A target date is a calendar day; the item is late once that day has begun in UTC.
export function targetStart(targetDate: unknown): number | null {
  if (typeof targetDate !== 'string') return null;
  const day = /^(\d{4}-\d{2}-\d{2})/.exec(targetDate)?.[1];
  if (!day) return null;
  const start = Date.parse(`${day}T00:00:00Z`);
  return Number.isNaN(start) ? null : start;
}

// The calendar day of a target date; a full time stamp is cut to its day, anything else shows as stored.
export function targetDay(targetDate: unknown): string {
  if (typeof targetDate !== 'string') return '';
  return /^\d{4}-\d{2}-\d{2}T/.test(targetDate) ? targetDate.slice(0, 10) : targetDate;
}

export function isOverdue(item: Pick<PoamItem, 'status' | 'targetDate'>, now: number): boolean {
  if (!isOpen(item)) return false;
  const start = targetStart(item.targetDate);
  return start !== null && start < now;
}

export type PoamFilter = 'open' | 'closed' | 'all';
export const poamFilters: PoamFilter[] = ['open', 'closed', 'all'];

export interface PoamCounts {
  open: number;
  closed: number;
  all: number;
  overdue: number;
  highOpen: number;
}

export function poamCounts(items: PoamItem[], now: number): PoamCounts {
  const open = items.filter(isOpen);
  return {
    open: open.length,
    closed: items.length - open.length,
    all: items.length,
    overdue: items.filter((i) => isOverdue(i, now)).length,
    highOpen: open.filter((i) => i.severity === 'High' || i.severity === 'Critical').length,
  };
}

export function filterItems(items: PoamItem[], filter: PoamFilter): PoamItem[] {
  if (filter === 'open') return items.filter(isOpen);
  if (filter === 'closed') return items.filter((i) => !isOpen(i));
  return items;
}

const severityTones: Record<string, Tone> = { Low: 'grey', Medium: 'yellow', High: 'orange', Critical: 'red' };

// An unknown severity is drawn as Medium.
export function severityTone(severity: unknown): Tone {
  return (typeof severity === 'string' && severityTones[severity]) || 'yellow';
}

const statusIcons: Record<string, LucideIcon> = {
  Open: ShieldAlert,
  'In Progress': Clock,
  Complete: CheckCircle2,
  'Risk Accepted': AlertTriangle,
  Deferred: PauseCircle,
};

export function statusIcon(status: unknown): LucideIcon {
  return (typeof status === 'string' && statusIcons[status]) || ShieldAlert;
}

const statusTones: Record<string, Tone> = { Open: 'blue', 'In Progress': 'purple', Complete: 'green', 'Risk Accepted': 'orange', Deferred: 'grey' };

export function statusTone(status: unknown): Tone {
  return (typeof status === 'string' && statusTones[status]) || 'grey';
}

export function untrackedGapsText(n: number): string {
  return `Auto-create POA&M for ${n} untracked gap${n === 1 ? '' : 's'}`;
}

const num = (v: unknown): number | null => (typeof v === 'number' && Number.isFinite(v) ? v : null);

// The gap summary when it carries its counts; otherwise the page draws no status card.
export function readGaps(answer: unknown): PoamGaps | null {
  const raw = (answer ?? {}) as Record<string, unknown>;
  const implemented = num(raw.implemented);
  const totalControls = num(raw.totalControls);
  if (implemented === null || totalControls === null) return null;
  return {
    implemented,
    totalControls,
    gaps: Array.isArray(raw.gaps) ? raw.gaps : [],
    gapsWithoutPoam: Array.isArray(raw.gapsWithoutPoam) ? raw.gapsWithoutPoam : [],
  };
}

export function implementedPercent(gaps: Pick<PoamGaps, 'implemented' | 'totalControls'>): number {
  return gaps.totalControls > 0 ? Math.round((gaps.implemented / gaps.totalControls) * 100) : 0;
}

export function readItems(answer: unknown): PoamItem[] {
  return Array.isArray(answer) ? answer.filter((i): i is PoamItem => !!i && typeof i === 'object') : [];
}
