import { ChevronDown, ChevronRight, Send } from 'lucide-react';
import { useEffect, useState } from 'react';
import type { AdvancedRemediation, DeviceGroup } from '../../../frame';
import { ActionButton, api, Dialog, errorMessage, useConfirm, useLoad } from '../../../frame';
import { GroupSelect } from '../parts/GroupSelect';
import { ResultBox } from '../parts/ResultBox';
import type { SecurityAccess } from '../securityAccess';
import { advancedOutcome, type AdvancedOutcome } from './advancedOutcome';

export interface AdvancedRemediationsDialogProps {
  groups: DeviceGroup[];
  pageGroupId: string;
  access: SecurityAccess;
  onClose: () => void;
}

export function AdvancedRemediationsDialog({ groups: pageGroups, pageGroupId, access, onClose }: AdvancedRemediationsDialogProps) {
  // A failed read leaves the list empty.
  const remediations = useLoad(() => api.getAdvancedRemediations().catch((): AdvancedRemediation[] => []));
  const ownGroups = useLoad(() => (pageGroups.length > 0 ? Promise.resolve(pageGroups) : api.getGroups().catch((): DeviceGroup[] => [])));
  const groups = pageGroups.length > 0 ? pageGroups : (ownGroups.data ?? []);
  const [target, setTarget] = useState(pageGroupId);
  const [excluded, setExcluded] = useState<ReadonlySet<string>>(() => new Set());
  const [excludeOpen, setExcludeOpen] = useState(false);
  const [running, setRunning] = useState<string | null>(null);
  const [outcomes, setOutcomes] = useState<Record<string, AdvancedOutcome>>({});
  const [confirmDialog, ask] = useConfirm();

  useEffect(() => {
    if (pageGroupId) setTarget(pageGroupId);
  }, [pageGroupId]);

  const nameOf = (id: string) => groups.find((g) => g.id === id)?.displayName;
  const excludedIds = [...excluded];
  const toggleExcluded = (id: string) => {
    const next = new Set(excluded);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    setExcluded(next);
  };

  const perform = async (key: string, work: () => Promise<AdvancedOutcome>) => {
    if (running) return;
    setRunning(key);
    try {
      const outcome = await work();
      setOutcomes((all) => ({ ...all, [key]: outcome }));
    } catch (e) {
      setOutcomes((all) => ({ ...all, [key]: { ok: false, lines: ['Deployment failed', errorMessage(e)], copy: errorMessage(e) } }));
    } finally {
      setRunning(null);
    }
  };

  const deploy = (r: AdvancedRemediation) => {
    const excludedNames = excludedIds.map((id) => nameOf(id) ?? id);
    ask({
      title: 'Deploy remediation',
      message: `Push "${r.name}" to Intune and assign to ${nameOf(target) ?? '(unassigned)'}?${excludedNames.length ? `\n\nExcluding: ${excludedNames.join(', ')}` : ''}`,
      confirmLabel: 'Deploy',
      onConfirm: () =>
        void perform(r.key, async () =>
          advancedOutcome(
            await api.runAdvancedRemediation(r.key, { ...(target ? { groupId: target } : {}), ...(excludedIds.length ? { excludeGroupIds: excludedIds } : {}) }),
            nameOf(target),
          ),
        ),
    });
  };

  const request = (r: AdvancedRemediation) =>
    ask({
      title: 'Request admin approval',
      message: `Submit "${r.name}" to the Review Queue. An admin will approve or reject it.`,
      promptLabel: 'Reason / justification',
      multiline: true,
      requireInput: true,
      confirmLabel: 'Submit Request',
      onConfirm: (reason) =>
        void perform(r.key, async () => {
          await api.submitQueueItem({
            type: 'security_remediation',
            payload: { advancedKey: r.key, remediationName: r.name, groupId: target || null, excludeGroupIds: excludedIds.length ? excludedIds : null },
            notes: reason ?? '',
          });
          return { ok: true, lines: ['Queued for admin approval.'], copy: 'Queued for admin approval.' };
        }),
    });

  const list = remediations.data ?? [];
  return (
    <Dialog title="Advanced Remediations" onClose={onClose} size="lg">
      <div className="space-y-3 text-sm">
        <p className="text-slate-600">Per-device PowerShell fixes that don&apos;t map to a tenant policy. Deployed as Intune Platform Scripts.</p>
        <GroupSelect
          label="Target group"
          emptyLabel="- No group (unassigned; assign later in Intune) -"
          groups={groups}
          value={target}
          onChange={setTarget}
          hint="Scripts are assigned to this group on upload. Leave blank to upload unassigned."
        />
        <div>
          <button type="button" aria-expanded={excludeOpen} onClick={() => setExcludeOpen(!excludeOpen)} className="flex items-center gap-1 font-medium text-slate-800">
            {excludeOpen ? <ChevronDown size={14} aria-hidden /> : <ChevronRight size={14} aria-hidden />}
            Exclude groups ({excluded.size}) <span className="font-normal text-slate-500">(optional)</span>
          </button>
          {excludeOpen && (
            <div className="mt-1 max-h-40 overflow-y-auto rounded border border-slate-200 p-2">
              {groups.length === 0 ? (
                <p role="status" className="text-slate-600">Loading groups…</p>
              ) : (
                groups.map((g) => (
                  <label key={g.id} className="flex items-center gap-2 py-0.5">
                    <input type="checkbox" checked={excluded.has(g.id)} onChange={() => toggleExcluded(g.id)} />
                    {g.displayName}
                  </label>
                ))
              )}
            </div>
          )}
          <p className="mt-1 text-xs text-slate-500">
            Devices in any checked group will be EXCLUDED from this script&apos;s assignment, even if they&apos;re members of the target group above. Use for opt-in/opt-out
            workflows like &quot;disable Copilot for everyone except people who want to keep it&quot;.
          </p>
        </div>
        {list.length === 0 ? (
          <p role="status" className="text-slate-600">Loading…</p>
        ) : (
          <ul className="space-y-2" aria-label="Remediations">
            {list.map((r) => {
              const outcome = outcomes[r.key];
              return (
                <li key={r.key} className="rounded-md border border-slate-200 p-3">
                  <div className="flex flex-wrap items-start justify-between gap-2">
                    <div className="min-w-0 flex-1">
                      <p className="font-medium text-slate-900">{r.name}</p>
                      {r.description && <p className="text-xs text-slate-600">{r.description}</p>}
                      <p className="mt-1 text-xs text-slate-500">Controls: {(r.controls ?? []).join(', ')}</p>
                    </div>
                    {access.canDeploy ? (
                      <ActionButton variant="primary" busy={running === r.key} onClick={() => deploy(r)} aria-label={`Deploy ${r.name}`}>
                        Deploy
                      </ActionButton>
                    ) : access.canQueue ? (
                      <ActionButton icon={Send} busy={running === r.key} onClick={() => request(r)} aria-label={`Request ${r.name}`}>
                        Request
                      </ActionButton>
                    ) : (
                      <span className="text-xs text-slate-500">No permission</span>
                    )}
                  </div>
                  {outcome && (
                    <ResultBox ok={outcome.ok} copy={outcome.copy}>
                      {outcome.lines.map((line, i) => (
                        <p key={i}>{line}</p>
                      ))}
                    </ResultBox>
                  )}
                </li>
              );
            })}
          </ul>
        )}
      </div>
      {confirmDialog}
    </Dialog>
  );
}
