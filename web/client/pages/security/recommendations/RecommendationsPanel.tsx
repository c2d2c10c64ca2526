import { useMemo, useState } from 'react';
import type { SecurityRecommendation } from '../../../frame';
import { api, StatusChip, useLoad } from '../../../frame';
import { remediationTypeChip } from '../model/chips';
import { codePhrase, productLabel } from '../model/codeLabels';
import { deployedChip, matchDeployments } from '../model/deployedChips';
import { initialRecommendationSort, nextSort, sortRecommendations, type RecommendationSortKey } from '../model/recommendationSort';
import { Panel } from '../parts/Panel';

const LOCKED = 'Requires the Deploy security policies permission to open the remediation plan.';

const headers: { key: RecommendationSortKey | null; label: string; numeric?: boolean }[] = [
  { key: 'recommendationName', label: 'Recommendation' },
  { key: 'productName', label: 'Component' },
  { key: 'weaknesses', label: 'Weaknesses', numeric: true },
  { key: 'exposedMachinesCount', label: 'Exposed', numeric: true },
  { key: null, label: 'Remediation Type' },
  { key: 'exposureImpact', label: 'Impact', numeric: true },
];

const shown = (n: number | null | undefined) => (typeof n === 'number' && Number.isFinite(n) ? String(n) : '-');

export interface RecommendationsPanelProps {
  rows: SecurityRecommendation[];
  canDeploy: boolean;
  onOpen: (rec: SecurityRecommendation) => void;
}

export function RecommendationsPanel({ rows, canDeploy, onOpen }: RecommendationsPanelProps) {
  const [open, setOpen] = useState(true);
  const [sort, setSort] = useState(initialRecommendationSort);
  // The history is matched again whenever the number of recommendations changes.
  const history = useLoad(() => api.getSecurityDeploymentHistory().catch(() => null), [rows.length]);
  const deployed = useMemo(() => matchDeployments(rows, history.data ?? []), [rows, history.data]);
  const sorted = useMemo(() => sortRecommendations(rows, sort), [rows, sort]);

  return (
    <Panel heading={`Recommendations (${rows.length})`} open={open} onToggle={() => setOpen(!open)} dataTour="security-recs">
      {rows.length === 0 ? (
        <p className="py-4 text-center text-sm text-slate-600">No recommendations found.</p>
      ) : (
        <div className="overflow-x-auto">
          <table className="w-full text-sm">
            <thead>
              <tr className="border-b border-slate-200 text-left text-xs text-slate-500 uppercase">
                {headers.map((h) => {
                  const active = h.key !== null && sort.key === h.key;
                  return (
                    // A sortable header is its button edge to edge, so the whole cell sorts; the 1px height lets the
                    // button fill a row that a wrapped label made taller.
                    <th
                      key={h.label}
                      scope="col"
                      aria-sort={active ? (sort.desc ? 'descending' : 'ascending') : undefined}
                      className={`${h.key === null ? 'px-2 py-2' : 'h-px p-0'} ${h.numeric ? 'text-right' : ''}`}
                    >
                      {h.key === null ? (
                        h.label
                      ) : (
                        <button
                          type="button"
                          onClick={() => setSort(nextSort(sort, h.key as RecommendationSortKey))}
                          className={`block h-full w-full px-2 py-2 uppercase ${h.numeric ? 'text-right' : 'text-left'} ${active ? 'font-bold text-brand-700' : ''}`}
                        >
                          {h.label}
                          {active && <span aria-hidden> {sort.desc ? '▼' : '▲'}</span>}
                        </button>
                      )}
                    </th>
                  );
                })}
              </tr>
            </thead>
            <tbody>
              {sorted.map((rec) => {
                const chip = remediationTypeChip(rec.remediationType);
                const match = deployed.get(rec.id);
                const deployedInfo = match ? deployedChip(match) : null;
                return (
                  <tr
                    key={rec.id}
                    title={canDeploy ? undefined : LOCKED}
                    onClick={canDeploy ? () => onOpen(rec) : undefined}
                    className={`border-b border-slate-100 ${canDeploy ? 'cursor-pointer hover:bg-slate-50' : ''}`}
                  >
                    <td className="px-2 py-2">
                      {canDeploy ? (
                        <button type="button" className="text-left font-medium text-slate-900 hover:underline" onClick={(e) => { e.stopPropagation(); onOpen(rec); }}>
                          {rec.recommendationName}
                        </button>
                      ) : (
                        <span className="font-medium text-slate-900">{rec.recommendationName}</span>
                      )}
                      {deployedInfo && (
                        <span className="ml-2">
                          <StatusChip tone={deployedInfo.tone} title={deployedInfo.tooltip}>
                            {deployedInfo.text}
                          </StatusChip>
                        </span>
                      )}
                      {rec.recommendationCategory && <div className="text-xs text-slate-500">{codePhrase(rec.recommendationCategory)}</div>}
                    </td>
                    <td className="px-2 py-2">{productLabel(rec.productName)}</td>
                    <td className={`px-2 py-2 text-right tabular-nums ${(rec.weaknesses ?? 0) > 0 ? 'text-orange-600' : ''}`}>{shown(rec.weaknesses)}</td>
                    <td className={`px-2 py-2 text-right tabular-nums ${(rec.exposedMachinesCount ?? 0) > 0 ? 'text-red-600' : ''}`}>{shown(rec.exposedMachinesCount)}</td>
                    <td className="px-2 py-2">
                      <StatusChip tone={chip.tone}>{chip.text}</StatusChip>
                    </td>
                    <td className="px-2 py-2 text-right tabular-nums">
                      {typeof rec.exposureImpact === 'number' && Number.isFinite(rec.exposureImpact)
                        ? `${rec.exposureImpact > 0 ? '▼ ' : ''}${rec.exposureImpact.toFixed(1)}`
                        : '-'}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </Panel>
  );
}
