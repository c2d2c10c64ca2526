import type { ReportType } from '../../client/frame/api';
import type { SeedClock } from './clock';

export const PURVIEW_EXPORT = 'purview-export';

const DAY_MS = 86_400_000;

// A report is named after the month or quarter it was written in, on the reader's calendar.
export function monthOf(at: Date): string {
  return `${at.getFullYear()}-${String(at.getMonth() + 1).padStart(2, '0')}`;
}

function quarterOf(at: Date): string {
  return `${at.getFullYear()}-Q${Math.floor(at.getMonth() / 3) + 1}`;
}

export function buildReportTypes(clock: SeedClock): ReportType[] {
  // Every type but the training attestation can be run on demand; `script` names its server script.
  const type = (id: string, label: string, controls: string[], count: number, latestName: (at: Date) => string, days: number, script?: string) => ({
    id,
    label,
    controls,
    count,
    latest: { name: latestName(new Date(clock.now - days * DAY_MS)), mtime: clock.daysAgo(days) },
    ...(script ? { script } : {}),
  });
  return [
    type('monthly-vulnerability', 'Monthly Vulnerability Attestation', ['SI.L2-3.14.1', 'RA.L2-3.11.2'], 12, (at) => `Monthly_Vulnerability_Attestation_${monthOf(at)}.html`, 7, 'Monthly-VulnerabilityAttestation.ps1'),
    type('quarterly-access', 'Quarterly Access Review', ['AC.L2-3.1.5'], 4, (at) => `Quarterly_Access_Review_${quarterOf(at)}.html`, 20, 'Quarterly-AccessReview.ps1'),
    type('incident-summary', 'Incident Summary', ['IR.L2-3.6.1', 'IR.L2-3.6.2'], 6, (at) => `Incident_Summary_${monthOf(at)}.html`, 35, 'Incident-Summary.ps1'),
    type('training-attestation', 'Training Attestation', ['AT.L2-3.2.1', 'AT.L2-3.2.2'], 2, (at) => `Training_Attestation_${quarterOf(at)}.html`, 60),
    // Filled from outside by the customer's own export task, so it has no files until that task saves them.
    {
      id: PURVIEW_EXPORT,
      label: 'Purview Audit Log Export',
      controls: ['AU.L2-3.3.1', 'AU.L2-3.3.8'],
      count: 0,
      note: 'Filled by the daily Purview audit-log export task, not by a Rizovor script.',
    },
  ];
}

// How the stored files of each seeded type run: every `months` months, the newest `days` ago, as
// many as the type's count says, so the dashboard's file counts and the listings agree.
const HISTORY: Record<string, { count: number; days: number; months: number }> = {
  'monthly-vulnerability': { count: 12, days: 7, months: 1 },
  'quarterly-access': { count: 4, days: 20, months: 3 },
  'incident-summary': { count: 6, days: 35, months: 1 },
  'training-attestation': { count: 2, days: 60, months: 3 },
};

// The same day and time `back` months earlier, or that month's last day when it is shorter.
function monthsBefore(at: Date, back: number): Date {
  const earlier = new Date(at);
  earlier.setDate(1);
  earlier.setMonth(earlier.getMonth() - back);
  const lastDay = new Date(earlier.getFullYear(), earlier.getMonth() + 1, 0).getDate();
  earlier.setDate(Math.min(at.getDate(), lastDay));
  return earlier;
}

/** Whether the demo keeps files of this report type; any other type is unknown to it. */
export function knowsReportType(typeId: string): boolean {
  return typeId === PURVIEW_EXPORT || typeId in HISTORY;
}

/** Stored files of one seeded report type, newest first, each named after the month it was written in;
 * the times are taken when the listing is answered. */
export function reportFiles(typeId: string, now: number) {
  const history = HISTORY[typeId];
  if (!history) return [];
  const { count, days, months } = history;
  const newest = new Date(now - days * DAY_MS);
  const file = (at: Date, size: number) => ({ name: `${typeId}_${monthOf(at)}.html`, month: monthOf(at), size, mtime: at.toISOString() });
  // The access review's sign-off sheet is scanned to PDF: it can be downloaded, not viewed, and counts as one of its files.
  const signedAt = new Date(newest.getTime() - DAY_MS);
  const signoff = typeId === 'quarterly-access' ? [{ ...file(signedAt, 2_097_152), name: `quarterly-access_${monthOf(signedAt)}_signoff.pdf` }] : [];
  const reports = Array.from({ length: count - signoff.length }, (_, i) => file(monthsBefore(newest, i * months), 14200 - 300 * i));
  return [...reports.slice(0, 1), ...signoff, ...reports.slice(1)];
}
