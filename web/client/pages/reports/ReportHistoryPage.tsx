import { ArrowLeft, Play } from 'lucide-react';
import { useReducer, useState } from 'react';
import { Link, useParams } from 'react-router-dom';
import { ActionButton, api, ApiError, openServerFile, PageHeader, runReportStream, useLoad, type ReportFile, type ReportType } from '../../frame';
import { FileList } from './files/FileList';
import { PurviewHelp } from './files/PurviewHelp';
import { purviewTypeId } from './files/purviewSnippet';
import { emptyFilesHint } from './files/reportFiles';
import { ControlChips } from './list/ControlChips';
import { canRun } from './list/reportTypes';
import { RunOutputPanel } from './run/RunOutputPanel';
import { idleOutput, runOutputReducer, runReportNow } from './run/runOutput';
import { ReportViewer } from './viewer/ReportViewer';

export function ReportHistoryPage() {
  const { typeId = '' } = useParams();
  // A new type starts afresh: no output, no viewer, no save result.
  return <ReportHistory key={typeId} typeId={typeId} />;
}

// Both lists fail silently: a type missing from the summary shows its identifier and its files. Only
// a type that neither list knows (its files answer 404) is not found.
const loadType = (typeId: string) =>
  Promise.all([
    api.getReportSummary().catch((): ReportType[] => []),
    api.getReportFiles(typeId).then(
      (files) => ({ files, unknown: false }),
      (error: unknown) => ({ files: [] as ReportFile[], unknown: error instanceof ApiError && error.status === 404 }),
    ),
  ]).then(([types, { files, unknown }]) => {
    const type = types.find((t) => t.id === typeId);
    return { type, files, notFound: unknown && !type };
  });

function BackToReports() {
  return (
    <div className="mb-2">
      <Link to="/reports" className="btn-ghost -ml-2" aria-label="Back to reports">
        <ArrowLeft size={16} aria-hidden />
      </Link>
    </div>
  );
}

function ReportHistory({ typeId }: { typeId: string }) {
  const load = useLoad(() => loadType(typeId), [typeId]);
  const [output, dispatch] = useReducer(runOutputReducer, idleOutput);
  const [viewing, setViewing] = useState<ReportFile | null>(null);
  const type = load.data?.type;
  const files = load.data?.files ?? [];

  const runNow = () => {
    if (output.running) return;
    void runReportNow(typeId, runReportStream, dispatch, () => void load.reload({ silent: true }));
  };
  const download = (file: ReportFile) => openServerFile(api.getReportFileUrl(typeId, file.month ?? '', file.name), 'download');
  const hint = emptyFilesHint(type);

  if (load.data?.notFound) {
    return (
      <>
        <BackToReports />
        <PageHeader title="Report type not found" />
        <div className="card space-y-3 p-5 text-sm text-slate-600">
          <p>
            There is no report type <span className="code">{typeId}</span>.
          </p>
          <Link to="/reports" className="btn-link text-sm">
            Back to reports
          </Link>
        </div>
      </>
    );
  }

  return (
    <>
      <BackToReports />
      <PageHeader
        title={type?.label || typeId}
        subtitle={<ControlChips controls={type?.controls} />}
        actions={
          canRun(type) && (
            <ActionButton variant="primary" icon={Play} busy={output.running} busyText="Running..." onClick={runNow}>
              Run Now
            </ActionButton>
          )
        }
      />
      <div className="space-y-6">
        <RunOutputPanel output={output} />
        {viewing && (
          <ReportViewer key={`${viewing.month}/${viewing.name}`} typeId={typeId} file={viewing} onDownload={() => download(viewing)} onClose={() => setViewing(null)} />
        )}
        {load.loading && !load.data ? (
          <p className="text-sm text-slate-600">Loading...</p>
        ) : files.length === 0 ? (
          <div className="card space-y-3 p-5 text-sm text-slate-600">
            <p>No report files found yet.</p>
            {hint.kind === 'note' && <p>{hint.text}</p>}
            {hint.kind === 'run' && (
              <p>
                Click <strong>Run Now</strong> to generate the first one.
              </p>
            )}
            {typeId === purviewTypeId && <PurviewHelp />}
          </div>
        ) : (
          <FileList files={files} onView={setViewing} onDownload={download} />
        )}
      </div>
    </>
  );
}
