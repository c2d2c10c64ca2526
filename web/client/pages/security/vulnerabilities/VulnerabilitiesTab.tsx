import { Flame } from 'lucide-react';
import { Fragment, useState } from 'react';
import type { Vulnerability } from '../../../frame';
import { PageState, Tile, Tiles } from '../../../frame';
import { pendingUntilAnswered, type TabLoad } from '../model/tabLoad';
import { PermissionWarning } from '../parts/PermissionWarning';
import { SeverityBadge } from '../parts/SeverityBadge';
import { affectedSoftware, cvssText, kevTooltip, vulnerabilityCounts } from './vulnerabilityFacts';
import { VulnerabilityDetail } from './VulnerabilityDetail';

// A refused read needs the permission instructions, which the frame's error box does not give.
export function VulnerabilitiesTab({ load, canDeploy }: { load: TabLoad<Vulnerability[]>; canDeploy: boolean }) {
  if (load.error && !load.data) return <PermissionWarning message={load.error} />;
  return (
    <PageState load={pendingUntilAnswered(load)} loadingText="Loading vulnerabilities..." empty="No vulnerabilities found.">
      {(list) => <VulnerabilityList list={list} canDeploy={canDeploy} />}
    </PageState>
  );
}

function VulnerabilityList({ list, canDeploy }: { list: Vulnerability[]; canDeploy: boolean }) {
  const [open, setOpen] = useState<ReadonlySet<string>>(() => new Set());
  const counts = vulnerabilityCounts(list);
  const toggle = (id: string) => {
    const next = new Set(open);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    setOpen(next);
  };
  return (
    <div className="space-y-4">
      <Tiles columns={4}>
        <Tile label="Total CVEs" value={counts.total} />
        <Tile label="Critical" value={<span className={counts.critical ? 'text-red-600' : ''}>{counts.critical}</span>} tone={counts.critical ? 'red' : 'grey'} />
        <Tile label="Exploitable" value={<span className={counts.exploitable ? 'text-orange-600' : ''}>{counts.exploitable}</span>} tone={counts.exploitable ? 'orange' : 'grey'} />
        <Tile label="Zero-Day" value={<span className={counts.zeroDay ? 'text-red-600' : ''}>{counts.zeroDay}</span>} tone={counts.zeroDay ? 'red' : 'grey'} />
      </Tiles>
      <div className="card overflow-x-auto">
        <table className="w-full text-sm">
          <thead>
            <tr className="border-b border-slate-200 text-left text-xs text-slate-500 uppercase">
              {['CVE ID', 'Severity', 'CVSS', 'Affected Software', 'Age', 'Exposed'].map((h) => (
                <th key={h} scope="col" className="px-3 py-2">
                  {h}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {list.map((v) => {
              const expanded = open.has(v.id);
              const kev = v.kev?.listed;
              return (
                <Fragment key={v.id}>
                  <tr onClick={() => toggle(v.id)} className={`cursor-pointer border-b border-slate-100 hover:bg-slate-50 ${kev ? 'border-l-4 border-l-red-500' : ''}`}>
                    <td className="px-3 py-2 font-mono text-xs">
                      <button
                        type="button"
                        aria-expanded={expanded}
                        onClick={(e) => {
                          e.stopPropagation();
                          toggle(v.id);
                        }}
                        className="font-medium text-slate-900 hover:underline"
                      >
                        {v.id}
                      </button>
                      {kev && (
                        <span title={kevTooltip(v)} className="ml-2 inline-flex items-center gap-0.5 rounded bg-red-50 px-1 font-sans text-xs font-semibold text-red-700">
                          {v.kev?.knownRansomwareUse ? <Flame size={12} aria-hidden /> : <span className="h-2 w-2 rounded-full bg-red-600" aria-hidden />} KEV
                        </span>
                      )}
                    </td>
                    <td className="px-3 py-2">
                      <SeverityBadge severity={v.severity} />
                    </td>
                    <td className="px-3 py-2 tabular-nums">{cvssText(v)}</td>
                    <td className="px-3 py-2">{affectedSoftware(v)}</td>
                    <td className="px-3 py-2">{typeof v.ageInDays === 'number' ? `${v.ageInDays}d` : '-'}</td>
                    <td className={`px-3 py-2 tabular-nums ${(v.exposedMachines ?? 0) > 0 ? 'text-red-600' : ''}`}>{typeof v.exposedMachines === 'number' ? v.exposedMachines : '-'}</td>
                  </tr>
                  {expanded && (
                    <tr className="border-b border-slate-100 bg-slate-50/60">
                      <td colSpan={6} className="px-3 py-3">
                        <VulnerabilityDetail vulnerability={v} canDeploy={canDeploy} />
                      </td>
                    </tr>
                  )}
                </Fragment>
              );
            })}
          </tbody>
        </table>
      </div>
    </div>
  );
}
