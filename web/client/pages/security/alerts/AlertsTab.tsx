import { useState } from 'react';
import type { DeviceGroup, Load, SecurityAlert } from '../../../frame';
import { localDate, StatusChip } from '../../../frame';
import { alertSourceLine } from '../model/alertDisplay';
import { codePhrase } from '../model/codeLabels';
import { alertStatusTone } from '../model/chips';
import { SeverityBadge } from '../parts/SeverityBadge';
import type { SecurityAccess } from '../securityAccess';
import type { SeverityFilter } from '../SecurityPage';
import { AlertDetail } from './AlertDetail';

const filters: SeverityFilter[] = ['All', 'Critical', 'High', 'Medium', 'Low'];

export interface AlertsTabProps {
  alerts: Pick<Load<SecurityAlert[]>, 'data' | 'loading' | 'error'>;
  severity: SeverityFilter;
  setSeverity: (severity: SeverityFilter) => void;
  groups: DeviceGroup[];
  groupId: string;
  access: SecurityAccess;
}

export function AlertsTab({ alerts, severity, setSeverity, groups, groupId, access }: AlertsTabProps) {
  const [expanded, setExpanded] = useState<string | null>(null);
  const list = (alerts.data ?? []).filter((a) => severity === 'All' || (a.severity ?? '').toLowerCase() === severity.toLowerCase());
  return (
    <div>
      <div className="mb-3 flex flex-wrap items-center gap-2 text-sm" role="group" aria-label="Severity filter">
        <span className="text-slate-600">Filter:</span>
        {filters.map((f) => (
          <button key={f} type="button" aria-pressed={severity === f} onClick={() => setSeverity(f)} className={severity === f ? 'btn-primary px-3 py-1 text-xs' : 'btn-secondary px-3 py-1 text-xs'}>
            {f}
          </button>
        ))}
      </div>
      {alerts.error && !alerts.data ? (
        <p role="alert" className="py-6 text-center text-sm text-red-600">
          Error: {alerts.error}
        </p>
      ) : !alerts.data ? (
        <p role="status" className="py-6 text-center text-sm text-slate-600">
          Loading alerts...
        </p>
      ) : list.length === 0 ? (
        <p className="py-6 text-center text-sm text-slate-600">No alerts found.</p>
      ) : (
        <ul className="card divide-y divide-slate-100" aria-label="Alerts">
          {list.map((alert) => {
            const open = expanded === alert.id;
            return (
              <li key={alert.id}>
                <button
                  type="button"
                  aria-expanded={open}
                  onClick={() => setExpanded(open ? null : alert.id)}
                  className="flex w-full flex-wrap items-center gap-3 px-4 py-3 text-left hover:bg-slate-50"
                >
                  <SeverityBadge severity={alert.severity} />
                  <span className="min-w-0 flex-1">
                    <span className="block font-medium text-slate-900">{alert.title || alert.id}</span>
                    <span className="block text-xs text-slate-500">{alertSourceLine(alert)}</span>
                  </span>
                  <StatusChip tone={alertStatusTone(alert.status)}>{alert.status ? codePhrase(alert.status) : 'unknown'}</StatusChip>
                  <span className="text-xs text-slate-500">{localDate(alert.createdDateTime)}</span>
                </button>
                {open && <AlertDetail alert={alert} groups={groups} groupId={groupId} access={access} />}
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
}
