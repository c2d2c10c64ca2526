import { RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, can, errorMessage, PageState, useConfirm, useLoad, useUser, type PolicyHealthRecord } from '../../../frame';
import { BaselinePanel } from '../remediation';
import { DeviceAuditPanel } from './audits/DeviceAuditPanel';
import { CveAutoApplyPanel } from './automation/CveAutoApplyPanel';
import { ZeroDayPanel } from './automation/ZeroDayPanel';
import { PolicyCard } from './health/PolicyCard';
import { byHealth } from './health/policyFixes';
import { SuggestedFixes } from './health/SuggestedFixes';

// The security center's Diagnostics tab. Mounted afresh on each visit, so every panel loads again.
export function DiagnosticsTab() {
  const user = useUser();
  const canDeploy = can(user, 'securityDeploy');
  const [refreshKey, setRefreshKey] = useState(0);
  const health = useLoad(() => api.getPolicyHealth(), [refreshKey]);
  const [deleting, setDeleting] = useState<string | null>(null);
  const [deleteNote, setDeleteNote] = useState<{ ok: boolean; text: string } | null>(null);
  const [confirmDialog, ask] = useConfirm();
  const refresh = () => setRefreshKey((k) => k + 1);

  const remove = async (record: PolicyHealthRecord) => {
    setDeleting(record.policyId);
    setDeleteNote(null);
    try {
      const answer = await api.deleteLegacyPolicy(record.policyId);
      setDeleteNote({ ok: true, text: `Deleted ${answer.deletedName || answer.deletedId || record.policyId}. The Diagnostics list will refresh on its own.` });
      refresh();
    } catch (e) {
      setDeleteNote({ ok: false, text: `Delete failed: ${errorMessage(e)}` });
    } finally {
      setDeleting(null);
    }
  };
  const askDelete = (record: PolicyHealthRecord) =>
    ask({
      title: 'Delete legacy policy',
      message: `Delete legacy policy "${record.policyName || record.policyId}" from Intune? Assigned devices will no longer enforce these settings until a modern replacement is deployed. This cannot be undone.`,
      confirmLabel: 'Delete',
      destructive: true,
      onConfirm: () => void remove(record),
    });

  const totals = health.data?.totals;
  return (
    <div className="space-y-4">
      {confirmDialog}
      <PageState load={{ ...health, error: health.error && `Failed to load diagnostics: ${health.error}` }} isEmpty={() => false}>
        {() =>
          totals && (
            <div className="flex flex-wrap items-end justify-between gap-3">
              <div>
                <h2 className="text-base font-semibold text-slate-900">Policy diagnostics</h2>
                <p className="text-xs text-slate-600">across {totals.policies} Rizovor-deployed policies</p>
                <p className="mt-1 flex flex-wrap gap-3 text-xs font-medium">
                  <span className="text-red-700">{totals.critical} critical</span>
                  <span className="text-orange-700">{totals.degraded} degraded</span>
                  <span className="text-amber-800">{totals.pending} pending</span>
                  <span className="text-emerald-700">{totals.healthy} healthy</span>
                </p>
              </div>
              <ActionButton icon={RefreshCw} busy={health.loading} busyText="Refreshing…" onClick={refresh} aria-label="Refresh policy diagnostics">
                Refresh
              </ActionButton>
            </div>
          )
        }
      </PageState>
      {deleteNote && (
        <p role={deleteNote.ok ? 'status' : 'alert'} className={`text-sm ${deleteNote.ok ? 'text-emerald-700' : 'text-red-700'}`}>
          {deleteNote.text}
        </p>
      )}
      <SuggestedFixes refreshKey={refreshKey} canDeploy={canDeploy} onChanged={refresh} />
      <BaselinePanel canApply={canDeploy} />
      <ZeroDayPanel canDeploy={canDeploy} />
      <CveAutoApplyPanel canDeploy={canDeploy} />
      <DeviceAuditPanel />
      {health.data &&
        (health.data.policies.length === 0 ? (
          <p className="card px-4 py-6 text-center text-sm text-slate-600">
            No policies have been deployed via Rizovor yet. Deploy from a Recommendation to populate diagnostics.
          </p>
        ) : (
          <ul className="list-none space-y-2 pl-0" aria-label="Policy health">
            {byHealth(health.data.policies).map((record) => (
              <PolicyCard
                key={record.policyId}
                record={record}
                canDeploy={canDeploy}
                deleting={deleting === record.policyId}
                onDelete={askDelete}
                onChanged={refresh}
              />
            ))}
          </ul>
        ))}
    </div>
  );
}
