import { Eye, FileDown, RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, DataTable, localDateTime, openServerFile, PageState, TabBar, TabPanel, useLoad, type DeviceAudit } from '../../../../frame';
import { CollapsiblePanel } from '../parts/CollapsiblePanel';
import { sizeInKb } from './auditCsv';
import { AuditCsvDialog } from './AuditCsvDialog';

const AUDIT_TYPES = { 'OpenSSL DLLs': 'openssl-audit' } as const;
type AuditLabel = keyof typeof AUDIT_TYPES;
const LABELS = Object.keys(AUDIT_TYPES) as AuditLabel[];

export function DeviceAuditPanel() {
  const [label, setLabel] = useState<AuditLabel>(LABELS[0]);
  const type = AUDIT_TYPES[label];
  const load = useLoad(() => api.listDeviceAudits(type), [type]);
  const [viewing, setViewing] = useState<DeviceAudit | null>(null);
  const refreshing = load.loading && load.data !== undefined;
  const refresh = (text: string) => (
    <ActionButton icon={RefreshCw} busy={refreshing} onClick={() => void load.reload()} aria-label={`${text} device audit results`}>
      {text}
    </ActionButton>
  );
  return (
    <CollapsiblePanel title="Device Audit Results" subtitle="CSVs uploaded by Intune Platform Scripts running on managed devices">
      <TabBar tabs={LABELS} active={label} onSelect={setLabel} label="Audit types" className="mb-3" panelId="audit-panel" />
      <TabPanel id="audit-panel" tabs={LABELS} active={label}>
        <PageState
          load={{ ...load, error: load.error && `Failed to load: ${load.error}` }}
          isEmpty={(d) => d.items.length === 0}
          empty={
            <span className="block space-y-2">
              <span className="block">
                No <code className="code">{type}</code> results collected yet.
              </span>
              <span className="block text-xs">
                Deploy <strong>OpenSSL Vulnerability Audit</strong> from the Compliance Center → Advanced Remediations panel (or via the Recommendation
                row) to assigned devices. Devices will run the audit and POST their CSV here automatically. Allow 30-60 minutes after the next Intune
                sync.
              </span>
              <span className="block">{refresh('Re-check')}</span>
            </span>
          }
        >
          {({ items }) => (
            <>
              <DataTable
                rows={items}
                rowKey={(a) => a.filename}
                caption={`${label} results`}
                columns={[
                  { key: 'hostname', header: 'Hostname', cell: (a) => a.hostname, value: (a) => a.hostname },
                  { key: 'mtime', header: 'Captured', cell: (a) => localDateTime(a.mtime) || '-', value: (a) => a.mtime ?? '' },
                  { key: 'size', header: 'Size', cell: (a) => sizeInKb(a.size), value: (a) => a.size ?? 0, align: 'right' },
                  {
                    key: 'action',
                    header: 'Action',
                    cell: (a) => (
                      <span className="inline-flex gap-1">
                        <button type="button" className="btn-secondary" aria-label={`View ${a.hostname}`} onClick={() => setViewing(a)}>
                          <Eye size={14} aria-hidden /> View
                        </button>
                        <button
                          type="button"
                          className="btn-secondary"
                          aria-label={`CSV ${a.hostname}`}
                          onClick={() => openServerFile(api.deviceAuditCsvUrl(type, a.filename), 'view')}
                        >
                          <FileDown size={14} aria-hidden /> CSV
                        </button>
                      </span>
                    ),
                  },
                ]}
              />
              <div className="mt-2 flex items-center gap-3 text-xs text-slate-600">
                <span>
                  {items.length} {items.length === 1 ? 'device reported' : 'devices reported'}
                </span>
                {refresh('Refresh')}
              </div>
            </>
          )}
        </PageState>
      </TabPanel>
      {viewing && <AuditCsvDialog type={type} audit={viewing} onClose={() => setViewing(null)} />}
    </CollapsiblePanel>
  );
}
