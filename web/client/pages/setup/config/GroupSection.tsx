import { RefreshCw } from 'lucide-react';
import { FormField, microsoftLinks, type DeviceGroup } from '../../../frame';
import { Note } from '../Section';
import { withGroup, type SetupForm } from './setupRecord';

export interface GroupSectionProps {
  record: SetupForm;
  groups: DeviceGroup[];
  loading: boolean;
  onRefresh: () => void;
  onChange: (record: SetupForm) => void;
}

export function GroupSection({ record, groups, loading, onRefresh, onChange }: GroupSectionProps) {
  return (
    <div className="space-y-4">
      <Note>
        How to set up: In Intune ({microsoftLinks.intuneHost}), create a device group containing all managed workstations. Name it something like
        YourCompany-Devices. All WinGet update scripts will auto-assign to this group.
      </Note>
      <div className="flex items-end gap-2">
        <FormField label="Select Intune Device Group" className="flex-1">
          <select className="field" value={record.intuneGroupId} onChange={(e) => onChange(withGroup(record, groups, e.target.value))}>
            <option value="">- Select a group -</option>
            {groups.map((g) => (
              <option key={g.id} value={g.id}>
                {g.displayName}
              </option>
            ))}
            {record.intuneGroupId && !groups.some((g) => g.id === record.intuneGroupId) && (
              <option value={record.intuneGroupId}>{record.intuneGroupName || record.intuneGroupId}</option>
            )}
          </select>
        </FormField>
        <button type="button" className="btn-secondary" onClick={onRefresh} aria-label="Refresh groups" title="Refresh groups">
          <RefreshCw size={14} className={loading ? 'animate-spin' : ''} aria-hidden />
        </button>
      </div>
      <FormField label="Group ID (auto-filled)">
        <input
          className="field font-mono"
          value={record.intuneGroupId}
          placeholder="xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"
          onChange={(e) => onChange({ ...record, intuneGroupId: e.target.value })}
        />
      </FormField>
      {record.intuneGroupName && <p className="text-sm text-emerald-700">✓ Selected: {record.intuneGroupName}</p>}
    </div>
  );
}
