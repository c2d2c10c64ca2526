import type { DomainContext } from '../mock/domains/context';
import { sampleReportHtml } from '../mock/domains/reportDocuments';
import { tabletopAarHtml } from '../mock/domains/tabletop';
import { trainingRoster } from '../mock/domains/training';
import { DemoFailure } from '../mock/router';
import { CSV, fileRoute, HTML, ZIP, type FileRoute } from './fileRoute';
import { csvText, htmlDocument, zipOf } from './formats';
import { connectorInstallerScript, connectorReadme, demoTenantOf } from './setupScripts';
import { DEMO_SERVER_URL } from '../seed/setup';

/** The POA&M register as the server exports it. */
export function poamCsv({ state }: DomainContext): string {
  return csvText(
    ['ID', 'Control', 'Title', 'Description', 'Severity', 'Status', 'Target Date', 'Owner', 'Created', 'Closed'],
    state.poam.map((i) => [i.id, i.controlId, i.title, i.description, i.severity, i.status, i.targetDate?.slice(0, 10), i.ownerUsername, i.createdAt, i.closedAt]),
  );
}

type LogType = DomainContext['seed']['seedLogTypes'][number];

/** One compliance log's entries, with that log's own columns. */
export function logCsv({ state }: DomainContext, type: LogType): string {
  const fields = type.fields.map((f) => f.name);
  const rows = state.logs.filter((e) => e.type === type.key).map((e) => [e.id, e.createdAt, e.createdByUsername, ...fields.map((f) => e.data[f])]);
  return csvText(['ID', 'Created', 'By', ...type.fields.map((f) => f.label)], rows);
}

/** Every version transition the server recorded. */
export function updateHistoryCsv({ state }: DomainContext): string {
  return csvText(
    ['From', 'To', 'Result', 'Applied', 'By', 'Source'],
    state.updateHistory.map((h) => [h.fromVersion, h.toVersion, h.result, h.appliedAt, h.appliedByUsername, h.source]),
  );
}

// Exports of the records the pages keep: the register, the logs, the rosters, the update history, reports.
export function registerFiles(context: DomainContext): FileRoute[] {
  const { seed, state, stamp } = context;
  const day = () => stamp().slice(0, 10);
  return [
    fileRoute('poamCsvUrl', '/api/poam/export.csv', () => ({ name: `POAM_${day()}.csv`, type: CSV, body: poamCsv(context) })),
    fileRoute('logCsvUrl', '/api/logs/export/:type', ({ params }) => {
      const type = seed.seedLogTypes.find((t) => t.key === params.type);
      if (!type) return new DemoFailure(404, `No log type ${params.type}`);
      return { name: `${type.key}_log_${day()}.csv`, type: CSV, body: logCsv(context, type) };
    }),
    fileRoute('updateHistoryCsvUrl', '/api/updates/history.csv', () => ({ name: 'update_history.csv', type: CSV, body: updateHistoryCsv(context) })),
    fileRoute('trainingRosterCsvUrl', '/api/training/roster.csv', () => ({
      name: 'training_roster.csv',
      type: CSV,
      body: csvText(
        ['Course', 'User', 'UPN', 'Assigned date', 'Completed date', 'Score', 'Expires', 'Expired flag'],
        trainingRoster(context).flatMap((course) =>
          course.completions.map((c) => [course.courseTitle, c.fullName, c.username, c.assignedAt, c.completedAt, c.score, c.expiresAt, c.expired]),
        ),
      ),
    })),
    fileRoute('onboardingRosterCsvUrl', '/api/onboarding/roster.csv', () => ({
      name: 'onboarding_roster.csv',
      type: CSV,
      body: csvText(['User', 'Name', 'Active'], state.users.map((u) => [u.username, u.full_name, u.active])),
    })),
    fileRoute('getReportFileUrl', '/api/reports/:typeId/file', ({ params, query }) => ({
      name: query.name || 'report.html',
      type: HTML,
      body: sampleReportHtml(seed, params.typeId, query.name),
    })),
    fileRoute('tabletopAARHtmlUrl', '/api/tabletop/sessions/:id/aar.html', ({ params }) => {
      const report = tabletopAarHtml(context, params.id);
      if (!report) return new DemoFailure(404, 'No such exercise.');
      return { name: `AAR_${params.id}.html`, type: HTML, body: htmlDocument(report.title, report.body) };
    }),
    fileRoute('exportConnectorKitUrl', '/api/deployment-kit/export-connector', ({ query }) => {
      const primaryUrl = query.primaryUrl || DEMO_SERVER_URL;
      const manifest = { version: seed.seedUpdateStatus.currentVersion, primaryUrl, exportedAt: stamp(), exportedBy: 'demo.admin', demo: true };
      return {
        name: 'Rizovor-Connector-Kit.zip',
        type: ZIP,
        body: zipOf({
          'Install-Rizovor-Connector.ps1': connectorInstallerScript(demoTenantOf(state.setup), primaryUrl),
          'Rizovor.url': `[InternetShortcut]\nURL=${primaryUrl}\n`,
          'README.txt': connectorReadme(primaryUrl),
          'manifest.json': JSON.stringify(manifest, null, 2),
        }),
      };
    }),
  ];
}
