import { ArrowRight, CheckCircle2, ClipboardCheck, FileBarChart, Inbox, Package, Play, ShieldCheck, Siren, Target } from 'lucide-react';
import { memo, useCallback, useMemo } from 'react';
import { useNavigate, Link } from 'react-router-dom';
import { api, can, localDate, PageHeader, PageState, Tile as FrameTile, Tiles, useAppConfig, useLoad, useUser, type PageStateProps, type ReportType } from '../../frame';
import { displayName } from './greeting';
import {
  cmmcTile,
  exposureTile,
  pendingCount,
  pendingTile,
  readinessTile,
  reportsTile,
  secureScoreTile,
  severityCounts,
  severityKeys,
  type SeverityKey,
} from './operationsTiles';

const severityLabel: Record<SeverityKey, string> = { critical: 'Critical', high: 'High', medium: 'Medium', low: 'Low' };
const severityColour: Record<SeverityKey, string> = {
  critical: 'text-red-700 border-red-200 bg-red-50',
  high: 'text-orange-700 border-orange-200 bg-orange-50',
  medium: 'text-amber-700 border-amber-200 bg-amber-50',
  low: 'text-sky-700 border-sky-200 bg-sky-50',
};

// An answer redraws only what it fills: the other tiles and sections keep what they drew.
const Tile = memo(FrameTile);
const Header = memo(PageHeader);

const DASHBOARD_NAME = 'CMMC Level 2 Compliance Dashboard';

type ReportState = PageStateProps<ReportType[]>['load'];

const reportList = (answer: unknown): ReportType[] =>
  Array.isArray(answer) ? answer.filter((r): r is ReportType => !!r && typeof r === 'object') : [];

// Every request runs at once and fills its own tile; failures only leave a tile without data.
export function OperationsDashboard() {
  const user = useUser();
  const { companyName } = useAppConfig();
  const navigate = useNavigate();
  const reports = useLoad(() => api.getReportSummary());
  const score = useLoad(() => api.getSecureScore());
  const exposure = useLoad(() => api.getExposureScore());
  const alerts = useLoad(() => api.getSecurityAlerts());
  const queue = useLoad(() => api.getQueue('pending'));
  const controls = useLoad(() => api.getControls());

  const reportTypes = useMemo(() => reportList(reports.data), [reports.data]);
  // A failed report list is swallowed like every other answer here: the list simply stays empty.
  const reportState = useMemo(
    () => ({ data: reports.loading ? undefined : reportTypes, loading: reports.loading, error: '', reload: reports.reload }),
    [reportTypes, reports.loading, reports.reload],
  );
  const toQueue = useCallback(() => navigate('/queue'), [navigate]);
  const toCompliance = useCallback(() => navigate('/compliance'), [navigate]);
  const toReadiness = useCallback(() => navigate('/compliance?show=readiness'), [navigate]);
  const pending = pendingTile(pendingCount(queue.data), queue.loading);
  const cmmc = cmmcTile(controls.data);
  const totals = reportsTile(reportTypes);
  const secure = secureScoreTile(score.data, score.loading);
  const readiness = readinessTile(controls.data, controls.loading);
  const exposed = exposureTile(exposure.data);
  const counts = useMemo(() => severityCounts(alerts.data), [alerts.data]);

  return (
    <>
      <Header title={`Welcome back, ${displayName(user)}`} subtitle={companyName ? `${companyName} · ${DASHBOARD_NAME}` : DASHBOARD_NAME} />
      <div className="space-y-6">
        <Tiles columns={3}>
          <Tile label="Pending Approvals" icon={Inbox} {...pending} onClick={toQueue} />
          <Tile label="CMMC Progress" icon={ClipboardCheck} {...cmmc} onClick={toCompliance} />
          {can(user, 'complianceView') && (
            <Tile label="SPRS Score" icon={Target} {...readiness} title="Open the readiness panel" onClick={toReadiness} />
          )}
          <Tile label="Total Reports" icon={FileBarChart} {...totals} />
          <Tile label="Secure Score" icon={ShieldCheck} {...secure} />
          <Tile label="Exposure Score" icon={Siren} {...exposed} />
        </Tiles>

        <SeverityRow counts={counts} />

        <div className="grid grid-cols-1 gap-6 lg:grid-cols-3">
          <ReportsSection reportState={reportState} />

          <QuickActions />
        </div>
      </div>
    </>
  );
}

function ReportFiles({ report }: { report: ReportType }) {
  const count = typeof report.count === 'number' ? report.count : 0;
  if (count === 0) return <span className="shrink-0 text-xs text-slate-400">No files yet</span>;
  return (
    <span className="shrink-0 text-right text-xs">
      <span className="flex items-center justify-end gap-1 font-medium text-emerald-700">
        <CheckCircle2 size={14} aria-hidden />
        {count} {count === 1 ? 'file' : 'files'}
      </span>
      {report.latest?.mtime && <span className="block text-slate-500">Latest: {localDate(report.latest.mtime)}</span>}
    </span>
  );
}

function QuickAction({ icon: Icon, title, line, to }: { icon: typeof Package; title: string; line: string; to: string }) {
  return (
    <Link to={to} className="flex w-full items-center gap-3 rounded-md border border-slate-200 p-3 text-left hover:bg-slate-50">
      <span className="rounded-md bg-brand-50 p-2 text-brand-600">
        <Icon size={18} aria-hidden />
      </span>
      <span className="min-w-0 flex-1">
        <span className="block text-sm font-medium text-slate-800">{title}</span>
        <span className="block text-xs text-slate-500">{line}</span>
      </span>
      <ArrowRight size={14} className="text-slate-400" aria-hidden />
    </Link>
  );
}

const SeverityRow = memo(function SeverityRow({ counts }: { counts: Record<SeverityKey, number> }) {
  return (
    <div role="group" className="grid grid-cols-2 gap-3 sm:grid-cols-4" aria-label="Alerts by severity">
      {severityKeys.map((key) => (
        <Link
          key={key}
          to="/security"
          className={`card flex items-center justify-between px-4 py-3 text-left transition hover:shadow-md ${
            counts[key] > 0 ? severityColour[key] : 'text-slate-600'
          }`}
        >
          <span className="text-sm font-medium">{severityLabel[key]}</span>
          <span className="text-2xl font-semibold tabular-nums" data-testid={`severity-${key}`}>
            {counts[key]}
          </span>
        </Link>
      ))}
    </div>
  );
});

const ReportsSection = memo(function ReportsSection({ reportState }: { reportState: ReportState }) {
  return (
    <section className="card lg:col-span-2">
      <div className="flex items-center justify-between border-b border-slate-100 px-4 py-3">
        <h2 className="text-sm font-semibold text-slate-900">Compliance Reports</h2>
        <Link to="/reports" className="btn-link">
          View all →
        </Link>
      </div>
      <PageState load={reportState} isEmpty={() => false}>
        {(rows) => (
          <ul className="divide-y divide-slate-100">
            {rows.map((report) => (
              <li key={report.id}>
                <Link
                  to={`/reports/${encodeURIComponent(report.id)}`}
                  className="flex w-full items-center justify-between gap-4 px-4 py-3 text-left hover:bg-slate-50"
                >
                  <span className="min-w-0">
                    <span className="block text-sm font-medium text-slate-800">{report.label}</span>
                    <span className="block truncate font-mono text-xs text-slate-500">
                      {Array.isArray(report.controls) ? report.controls.join(' · ') : ''}
                    </span>
                  </span>
                  <ReportFiles report={report} />
                </Link>
              </li>
            ))}
          </ul>
        )}
      </PageState>
    </section>
  );
});

const QuickActions = memo(function QuickActions() {
  return (
    <section className="card">
      <h2 className="border-b border-slate-100 px-4 py-3 text-sm font-semibold text-slate-900">Quick Actions</h2>
      <div className="space-y-2 p-3">
        <QuickAction icon={Package} title="Software Update Manager" line="View detected apps, build & upload WinGet scripts" to="/software" />
        <QuickAction icon={Play} title="Run a Report Now" line="Trigger any compliance report on demand" to="/reports" />
      </div>
    </section>
  );
});
