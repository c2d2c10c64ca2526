import { Upload } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, ErrorBox, errorMessage, ScrollRegion, useAction, type Control, type ScriptDeployResult } from '../../../frame';
import { CardPanel } from './CardPanel';
import { DeployWarning } from './DeployWarning';
import type { DeviceGroup } from '../model/groups';
import { GroupSelect } from './GroupSelect';

const hint =
  'Uploads a PowerShell script to Intune. Each target device runs it once to modify local settings (registry, Defender, BitLocker). Imperative enforcement.';

export function deployOutcome(result: ScriptDeployResult): string {
  if (result.assigned) return 'Uploaded to Intune and assigned to group successfully.';
  if (result.assignError) return `Uploaded, but group assignment failed: ${result.assignError}`;
  return 'Uploaded to Intune (no group - deploys to all assigned devices).';
}

export interface ScriptDeployPanelProps {
  control: Control;
  groups: DeviceGroup[];
  ensureGroups: () => Promise<void>;
}

// Preview of the control's remediation script and its upload to Intune.
export function ScriptDeployPanel({ control, groups, ensureGroups }: ScriptDeployPanelProps) {
  const [open, setOpen] = useState(false);
  const [script, setScript] = useState<string | null>(null);
  const [scriptLoading, setScriptLoading] = useState(false);
  const [groupId, setGroupId] = useState('');
  const [outcome, setOutcome] = useState<string | null>(null);
  const action = useAction();

  const toggle = async () => {
    if (open) {
      setOpen(false);
      return;
    }
    setOpen(true);
    if (script === null && !scriptLoading) {
      setScriptLoading(true);
      try {
        const answer = await api.previewControlScript(control.id);
        setScript(typeof answer?.script === 'string' ? answer.script : '');
      } catch (e) {
        // Kept as the script text, so a failed fetch is not repeated.
        setScript(`# Error: ${errorMessage(e)}`);
      } finally {
        setScriptLoading(false);
      }
    }
    await ensureGroups();
  };

  const deploy = () =>
    action.run(
      'deploy',
      async () => {
        setOutcome(null);
        const answer = await api.deployControlScript(control.id, groupId ? { groupId } : {});
        setOutcome(deployOutcome(answer ?? {}));
      },
      { reload: false },
    );

  return (
    <CardPanel title="Deploy PowerShell to Endpoints" hint={hint} tone="brand">
      <p className="text-xs text-slate-600">PS script runs on each device via Intune Platform Scripts (modifies registry / local policy).</p>
      <DeployWarning warning={control.deployWarning} />
      <button type="button" className="btn-secondary" onClick={() => void toggle()}>
        {open ? 'Hide Script' : 'Preview & Deploy'}
      </button>
      {open && (
        <div className="space-y-2">
          <ScrollRegion as="pre" label="Remediation script" className="max-h-72 rounded-md bg-slate-900 p-3 font-mono text-xs text-slate-100">
            {scriptLoading ? 'Loading script…' : script}
          </ScrollRegion>
          <p className="text-xs text-slate-600">
            <strong>Note:</strong> Intune Platform Scripts run <strong>once per device</strong>. To re-enforce later (e.g., after policy drift), re-upload the
            script - a new version will trigger another run.
          </p>
          <div className="flex flex-wrap items-end gap-2">
            <GroupSelect
              label="Assign to Group (optional)"
              noneLabel="- No group (assign later in Intune) -"
              groups={groups}
              value={groupId}
              onChange={setGroupId}
            />
            <ActionButton
              variant="primary"
              icon={Upload}
              busy={action.isBusy('deploy') || scriptLoading}
              busyText={scriptLoading ? 'Deploy to Intune' : 'Uploading…'}
              onClick={() => void deploy()}
            >
              Deploy to Intune
            </ActionButton>
          </div>
          {outcome && <p className="text-sm text-emerald-700">{outcome}</p>}
          <ErrorBox message={action.error} />
        </div>
      )}
    </CardPanel>
  );
}
