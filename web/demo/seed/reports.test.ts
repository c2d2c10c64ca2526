import { describe, expect, it } from 'vitest';
import { createClock } from './clock';
import { buildReportTypes, monthOf, reportFiles } from './reports';

const seeded = ['monthly-vulnerability', 'quarterly-access', 'incident-summary', 'training-attestation'];

// Local times: a name agrees with the date the reader sees, in every time zone.
const moments: [string, number][] = [
  ['mid-December', new Date(2026, 11, 17, 10, 0).getTime()],
  ['the last day of March, with shorter months behind it', new Date(2026, 2, 31, 23, 30).getTime()],
  ['early January, across the year', new Date(2026, 0, 5, 0, 30).getTime()],
];

describe.each(moments)('the report history seeded on %s', (_, now) => {
  it.each(seeded)('of %s names each file after the month of its date, one file a period', (typeId) => {
    const files = reportFiles(typeId, now);
    for (const file of files) {
      const month = monthOf(new Date(file.mtime));
      expect(file.month, file.name).toBe(month);
      expect(file.name).toContain(`_${month}`);
    }
    const reports = files.filter((file) => file.name.endsWith('.html'));
    expect(new Set(reports.map((file) => file.month)).size).toBe(reports.length);
    const times = files.map((file) => Date.parse(file.mtime));
    expect(times).toEqual([...times].sort((a, b) => b - a));
  });

});

it("names each type's latest file after the month or quarter of its date", () => {
  const types = buildReportTypes(createClock(new Date(2026, 11, 17, 10, 0).getTime()));
  expect(types.map((type) => type.latest?.name)).toEqual([
    'Monthly_Vulnerability_Attestation_2026-12.html',
    'Quarterly_Access_Review_2026-Q4.html',
    'Incident_Summary_2026-11.html',
    'Training_Attestation_2026-Q4.html',
    undefined,
  ]);
});

it('keeps no files for a type the demo does not know', () => {
  expect(reportFiles('unknown-type', Date.now())).toEqual([]);
});
