import { Download, FileArchive, RefreshCw } from 'lucide-react';
import { useEffect, useState } from 'react';
import {
  ActionButton,
  api,
  errorMessage,
  isAdmin,
  PageHeader,
  PageState,
  ServerFileLink,
  useAction,
  useConfirm,
  useLoad,
  useUser,
  type StagedUpdate,
  type UpdateHistoryEntry,
} from '../../frame';
import { OfferBanner } from './OfferBanner';
import { downloadedMessage, offerView, type CheckOutcome } from './onlineOffer';
import { StagedPackages } from './StagedPackages';
import { appliedMessage, applyConfirmation, applyRequest } from './stagedPackage';
import { StatusCard } from './StatusCard';
import { updatesTutorialSteps } from './updatesTutorial';
import { rollbackMessage, rollbackRequest, rollbackTitle, rolledBackMessage } from './versionHistory';
import { VersionHistory } from './VersionHistory';

async function loadUpdates(admin: boolean) {
  const [status, history] = await Promise.all([api.getUpdateStatus(), api.getUpdateHistory()]);
  // Only administrators see staged packages; a failed list is an empty one.
  const staged = admin ? await api.getStagedUpdates().catch((): StagedUpdate[] => []) : [];
  return { status, history, staged };
}

export function UpdatesPage() {
  const user = useUser();
  const admin = isAdmin(user);
  const load = useLoad(() => loadUpdates(admin), [admin]);
  const action = useAction(load.reload);
  const [confirmDialog, ask] = useConfirm();
  const [check, setCheck] = useState<CheckOutcome>({ state: 'running' });
  const [success, setSuccess] = useState('');

  useEffect(() => {
    let live = true;
    api.checkRemoteUpdate().then(
      (answer) => live && setCheck({ state: 'answered', answer }),
      (e: unknown) => live && setCheck({ state: 'failed', message: errorMessage(e) }),
    );
    return () => {
      live = false;
    };
  }, []);

  // Runs a change, then shows the success text made from its answer.
  const change = async <T,>(key: string, work: () => Promise<T>, message: (answer: T) => string) => {
    setSuccess('');
    let answer: T | undefined;
    const done = await action.run(key, async () => {
      answer = await work();
    });
    if (done) setSuccess(message(answer as T));
  };

  const download = () => void change('download', () => api.downloadRemoteUpdate(), downloadedMessage);

  const apply = (pkg: StagedUpdate) => {
    const confirm = applyConfirmation(pkg);
    ask({
      ...confirm,
      onConfirm: () => {
        const request = applyRequest(pkg);
        void change(`apply-${pkg.file}`, () => api.applyUpdate(request.file, request.force), appliedMessage);
      },
    });
  };

  const rollback = (entry: UpdateHistoryEntry) =>
    ask({
      title: rollbackTitle(entry),
      message: rollbackMessage(entry),
      promptLabel: 'Reason / justification',
      multiline: true,
      requireInput: true,
      destructive: true,
      confirmLabel: 'Stage Rollback',
      onConfirm: (reason = '') => {
        const request = rollbackRequest(entry, reason);
        if (request) void change(`rollback-${entry.id}`, () => api.rollbackUpdate(request.targetVersion, request.reason), rolledBackMessage);
      },
    });

  return (
    <>
      <PageHeader
        title="Updates"
        icon={Download}
        subtitle="Rizovor version + signed-package update history. Drop a signed ZIP into the staging folder, verify the signature, then apply on the next restart."
        tutorial={{ title: 'Updates Page Tutorial', steps: updatesTutorialSteps }}
        actions={
          <>
            {admin && (
              <ServerFileLink
                file={api.evidenceBundleUrl()}
                mode="download"
                className="btn-primary"
                data-tour="updates-bundle"
                title="Download a complete CMMC L2 evidence bundle (audit log, compliance logs, deployment history, update history, control state, users)"
              >
                <FileArchive size={14} aria-hidden /> Assessor Evidence Bundle
              </ServerFileLink>
            )}
            <ServerFileLink file={api.updateHistoryCsvUrl()} className="btn-secondary">
              <Download size={14} aria-hidden /> Export History CSV
            </ServerFileLink>
            <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void load.reload()}>
              Refresh
            </ActionButton>
          </>
        }
      />
      {success && (
        <p role="status" className="mb-4 rounded-md border border-emerald-200 bg-emerald-50 px-3 py-2 text-sm text-emerald-800">
          {success}
        </p>
      )}
      <PageState load={load} error={action.error} isEmpty={() => false}>
        {({ status, history, staged }) => (
          <div className="space-y-6">
            <StatusCard status={status} />
            <OfferBanner
              view={offerView(check, status.cachedRemote)}
              canDownload={admin}
              downloading={action.isBusy('download')}
              onDownload={download}
            />
            {admin && <StagedPackages packages={staged} isStaging={(file) => action.isBusy(`apply-${file}`)} onApply={apply} />}
            <VersionHistory
              entries={history}
              canRoll={admin}
              isRolling={(entry) => action.isBusy(`rollback-${entry.id}`)}
              onRollback={rollback}
            />
          </div>
        )}
      </PageState>
      {confirmDialog}
    </>
  );
}
