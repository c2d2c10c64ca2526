import type { Column, SecurityDevice } from '../../../frame';
import { DataTable, PageState, StatusChip } from '../../../frame';
import { complianceTone } from '../model/chips';
import { isStaleDevice, lastSyncText } from '../model/devicesAndSignIns';
import { pendingUntilAnswered, type TabLoad } from '../model/tabLoad';

const encrypted = (d: SecurityDevice) =>
  d.isEncrypted === true ? { text: 'Yes', className: 'text-emerald-600' } : d.isEncrypted === false ? { text: 'No', className: 'text-red-600' } : { text: '-', className: '' };

const columns: Column<SecurityDevice>[] = [
  { key: 'device', header: 'Device', cell: (d) => d.deviceName, className: 'font-medium' },
  { key: 'os', header: 'OS', cell: (d) => d.operatingSystem },
  { key: 'version', header: 'Version', cell: (d) => d.osVersion },
  { key: 'compliance', header: 'Compliance', cell: (d) => <StatusChip tone={complianceTone(d.complianceState)}>{d.complianceState || 'Unknown'}</StatusChip> },
  {
    key: 'lastSync',
    header: 'Last Sync',
    cell: (d) => <span className={isStaleDevice(d.lastSyncDateTime) ? 'font-medium text-amber-700' : ''}>{lastSyncText(d.lastSyncDateTime)}</span>,
  },
  {
    key: 'encrypted',
    header: 'Encrypted',
    cell: (d) => {
      const { text, className } = encrypted(d);
      return <span className={className}>{text}</span>;
    },
  },
];

export function DevicesTab({ load }: { load: TabLoad<SecurityDevice[]> }) {
  return (
    <PageState load={pendingUntilAnswered(load, 'Error: ')} loadingText="Loading devices..." empty="No devices found.">
      {(devices) => <DataTable columns={columns} rows={devices} rowKey={(d) => d.id} rowClassName={(d) => (isStaleDevice(d.lastSyncDateTime) ? 'bg-amber-50' : '')} />}
    </PageState>
  );
}
