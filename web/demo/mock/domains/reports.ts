import type { NewSchedulerRule, ReportFile, ReportType, SchedulerRule, SchedulerRuleChanges, SignedReport } from '../../../client/frame/api';
import { knowsReportType, reportFiles } from '../../seed/reports';
import { bodyOf, DemoFailure, route, type DemoRoute } from '../router';
import { ok, type DomainContext } from './context';
import { sampleReportHtml } from './reportDocuments';
import { nextScheduledRun } from './reportSchedule';

type KeptRule = SchedulerRule & { createdAt?: string };

const frame = (event: object) => `data: ${JSON.stringify(event)}\n\n`;

// What a report script prints while it runs, by type.
const runLines: Record<string, string[]> = {
  'monthly-vulnerability': ['Reading Defender vulnerabilities for 8 devices...', 'Found 3 CVEs (1 critical, 1 high, 1 medium).'],
  'quarterly-access': ['Reading 8 local accounts and their roles...', 'One account has not signed in for 45 days.'],
  'incident-summary': ['Reading security alerts of the last 90 days...', '3 alerts, 1 resolved.'],
};

// Reports, their stored files, schedules and the streamed run. A run adds a file to its type, kept
// while the demo is open, so the list, the count and the latest file follow.
export function reportRoutes({ seed, state, now, newId, stamp }: DomainContext): DemoRoute[] {
  const findRule = (id: string) => state.schedulerRules.find((r) => String(r.id) === id);
  // The next run follows from the expression and the clock, so it is worked out on every answer; a paused rule has none.
  const scheduled = (rule: KeptRule): SchedulerRule => {
    const since = Date.parse(rule.lastRunAt || rule.createdAt || '') || now();
    return { ...rule, nextFireAt: rule.enabled ? nextScheduledRun(rule.cron, now(), since) : null };
  };
  const runsOf = (typeId: string): ReportFile[] => state.reportRuns[typeId] ?? [];
  const summary = (type: ReportType): ReportType => {
    const runs = runsOf(type.id);
    if (runs.length === 0) return type;
    return { ...type, count: type.count + runs.length, latest: { name: runs[0].name, mtime: runs[0].mtime ?? stamp() } };
  };
  return [
    route('getReportSummary', 'GET', '/api/reports', (): ReportType[] => seed.seedReportTypes.map(summary)),
    route('getReportFiles', 'GET', '/api/reports/:typeId', ({ params }) =>
      knowsReportType(params.typeId)
        ? [...runsOf(params.typeId), ...reportFiles(params.typeId, now())]
        : new DemoFailure(404, `No report type "${params.typeId}".`),
    ),
    route('getSchedulerRules', 'GET', '/api/reports/scheduler/rules', () => state.schedulerRules.map(scheduled)),
    route('addSchedulerRule', 'POST', '/api/reports/scheduler/rules', (ctx) => {
      const rule = bodyOf<NewSchedulerRule>(ctx);
      if (!rule.reportTypeId || !rule.cron) return new DemoFailure(400, 'A report type and a schedule are required.');
      const added: KeptRule = { id: newId(), reportTypeId: rule.reportTypeId, cron: rule.cron, enabled: rule.enabled !== false, lastRunAt: null, createdAt: stamp() };
      state.schedulerRules.push(added);
      return scheduled(added);
    }),
    route('updateSchedulerRule', 'PATCH', '/api/reports/scheduler/rules/:id', (ctx) => {
      const rule = findRule(ctx.params.id);
      if (!rule) return new DemoFailure(404, 'No such schedule.');
      const { enabled, cron } = bodyOf<SchedulerRuleChanges>(ctx);
      if (enabled !== undefined) rule.enabled = enabled === true;
      if (typeof cron === 'string' && cron.trim()) rule.cron = cron;
      return scheduled(rule);
    }),
    route('deleteSchedulerRule', 'DELETE', '/api/reports/scheduler/rules/:id', ({ params }) => {
      const rule = findRule(params.id);
      if (!rule) return new DemoFailure(404, 'No such schedule.');
      state.schedulerRules.splice(state.schedulerRules.indexOf(rule), 1);
      return ok();
    }),
    route('getReportHtml', 'GET', '/api/reports/:typeId/content', ({ params, query }) => ({
      html: sampleReportHtml(seed, params.typeId, query.get('name') ?? undefined),
    })),
    route('saveSignedReport', 'POST', '/api/reports/:typeId/save-signed', (ctx) => {
      const signed = bodyOf<SignedReport>(ctx);
      if (typeof signed.html !== 'string' || !signed.html) return new DemoFailure(400, 'The signed report is empty.');
      const base = (signed.originalName || `${ctx.params.typeId}.html`).replace(/\.html?$/i, '');
      const filename = `${base}_signed_${stamp().slice(0, 10)}.html`;
      state.signedReports.push({ typeId: ctx.params.typeId, filename, html: signed.html });
      return { filename };
    }),
    // A short run in the event-stream framing the client reads; it leaves a new file of today.
    route(
      'runReportStream',
      'POST',
      '/api/reports/:typeId/run',
      ({ params }) => {
        const type = seed.seedReportTypes.find((t) => t.id === params.typeId);
        const at = stamp();
        const month = at.slice(0, 7);
        const name = `${params.typeId}_${at.slice(0, 10)}_${at.slice(11, 19).replace(/:/g, '')}.html`;
        if (type?.script) state.reportRuns[params.typeId] = [{ name, month, size: 15_360, mtime: at }, ...runsOf(params.typeId)];
        return [
          frame({ type: 'info', line: `Demo run of ${params.typeId}` }),
          ...(type?.script
            ? [
                frame({ type: 'stdout', line: `Running ${type.script} against the sample organisation...` }),
                ...(runLines[params.typeId] ?? []).map((line) => frame({ type: 'stdout', line })),
                frame({ type: 'stderr', line: 'WARNING: demo mode - Graph calls are answered from the seed.' }),
                frame({ type: 'stdout', line: `Report written: ${name}` }),
                frame({ type: 'done', code: 0 }),
              ]
            : [frame({ type: 'error', line: 'This report type has no script to run.' }), frame({ type: 'done', code: 1 })]),
        ].join('');
      },
      'text/event-stream',
    ),
  ];
}
