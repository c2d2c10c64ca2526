import type { DeviceGroup, SecurityRecommendation } from '../../../../frame';
import { Dialog, microsoftLinks, StatusChip } from '../../../../frame';
import { asrRuleFor, policyTemplateFor, wingetPackageFor } from '../../remediation';
import { remediationTypeChip } from '../../model/chips';
import { PolicyBox } from './PolicyBox';
import { ScriptForm } from './ScriptForm';

export interface RemediationPlanDialogProps {
  recommendation: SecurityRecommendation;
  groups: DeviceGroup[];
  groupId: string;
  setGroupId: (groupId: string) => void;
  onClose: () => void;
}

function mappingLine(rec: SecurityRecommendation): string {
  const winget = wingetPackageFor(rec);
  if (winget) return `WinGet ID: ${winget}`;
  const asr = asrRuleFor(rec.recommendationName);
  if (asr) return `ASR Rule: ${asr}`;
  return 'No auto-script mapping - custom script will be generated';
}

const figure = (n: number | undefined) => (typeof n === 'number' && Number.isFinite(n) ? n : '-');

// Opened fresh for each recommendation: the form, results and preflight start empty.
export function RemediationPlanDialog({ recommendation: rec, groups, groupId, setGroupId, onClose }: RemediationPlanDialogProps) {
  const template = policyTemplateFor(rec, microsoftLinks.intuneHost);
  const chip = remediationTypeChip(rec.remediationType);
  return (
    <Dialog title="Remediation Plan" onClose={onClose} size="xl" closeOnBackdrop>
      <div className="space-y-4 text-sm">
        <div>
          <p className="text-base font-semibold text-slate-900">{rec.recommendationName}</p>
          <dl className="mt-2 grid grid-cols-3 gap-2">
            <div>
              <dt className="text-xs text-slate-500">Exposed Devices</dt>
              <dd className="font-semibold">{figure(rec.exposedMachinesCount)}</dd>
            </div>
            <div>
              <dt className="text-xs text-slate-500">Weaknesses</dt>
              <dd className="font-semibold">{figure(rec.weaknesses)}</dd>
            </div>
            <div>
              <dt className="text-xs text-slate-500">Type</dt>
              <dd>
                <StatusChip tone={chip.tone}>{chip.text}</StatusChip>
              </dd>
            </div>
          </dl>
          <p className="mt-2 font-mono text-xs text-slate-700">{mappingLine(rec)}</p>
        </div>
        {template && <PolicyBox template={template} groups={groups} groupId={groupId} setGroupId={setGroupId} />}
        <ScriptForm recommendation={rec} groups={groups} groupId={groupId} setGroupId={setGroupId} />
      </div>
    </Dialog>
  );
}
