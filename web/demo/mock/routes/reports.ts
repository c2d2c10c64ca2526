import type { DemoSeed } from '../../seed';
import { reportFiles } from '../../seed/reports';
import { get, segment } from '../route';

const SAMPLE_REPORT_HTML = '<h2>Sample Report (Demo)</h2><p>This report is generated from seeded demo data.</p>';

export function reportRoutes(seed: DemoSeed, now: () => number) {
  return [
    get('/api/reports', () => seed.seedReportTypes),
    get('/api/reports/scheduler/rules', () => []),
    get('/api/reports/[^/]+/content.*', () => ({ html: SAMPLE_REPORT_HTML })),
    get('/api/reports/([^/]+)', ({ params }) => reportFiles(segment(params[0]), now())),
  ];
}
