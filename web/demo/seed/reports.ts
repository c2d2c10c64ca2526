import type { SeedClock } from './clock';

export function buildReportTypes(clock: SeedClock) {
  const type = (id: string, label: string, controls: string[], count: number, latestName: string, days: number) => ({
    id,
    label,
    controls,
    count,
    latest: { name: latestName, mtime: clock.daysAgo(days) },
  });
  return [
    type('monthly-vulnerability', 'Monthly Vulnerability Attestation', ['SI.L2-3.14.1', 'RA.L2-3.11.2'], 12, 'Monthly_Vulnerability_Attestation_2026-04.html', 7),
    type('quarterly-access', 'Quarterly Access Review', ['AC.L2-3.1.5'], 4, 'Quarterly_Access_Review_2026-Q1.html', 20),
    type('incident-summary', 'Incident Summary', ['IR.L2-3.6.1', 'IR.L2-3.6.2'], 6, 'Incident_Summary_2026-03.html', 35),
    type('training-attestation', 'Training Attestation', ['AT.L2-3.2.1', 'AT.L2-3.2.2'], 2, 'Training_Attestation_2026-Q1.html', 60),
  ];
}

const DAY_MS = 86_400_000;

/** Stored files of one report type; the times are taken when the listing is answered. */
export function reportFiles(typeId: string, now: number) {
  const file = (month: string, size: number, days: number) => ({
    name: `${typeId}_${month}.html`,
    month,
    size,
    mtime: new Date(now - days * DAY_MS).toISOString(),
  });
  return [file('2026-04', 14200, 0), file('2026-03', 13800, 30), file('2026-02', 13500, 60)];
}
