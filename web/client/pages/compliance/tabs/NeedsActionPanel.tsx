import { Fragment } from 'react';
import { AlertTriangle } from 'lucide-react';
import { StatusChip, StatusChips, VocabularyChip } from '../../../frame';
import { ControlCard } from '../card/ControlCard';
import { controlStatusVocabulary } from '../model/controlStatus';
import { NEEDS_ACTION_ROWS, type NeedsActionItem } from '../model/needsAction';

export interface NeedsActionPanelProps {
  items: NeedsActionItem[];
  openId: string | null;
  onToggle: (id: string) => void;
  onChange: () => void;
}

const headers = ['Why', 'Control', 'Title', 'Status', 'Action'];

function Why({ item }: { item: NeedsActionItem }) {
  return (
    <StatusChips>
      {item.highPriority && <StatusChip tone="red">High Priority</StatusChip>}
      {item.recurringDue && <StatusChip tone="purple">Recurring Due</StatusChip>}
      {item.quickWin && <StatusChip tone="green">Quick Win</StatusChip>}
    </StatusChips>
  );
}

// The controls to act on now; a row opens its card across the table, one at a time.
export function NeedsActionPanel({ items, openId, onToggle, onChange }: NeedsActionPanelProps) {
  const shown = items.slice(0, NEEDS_ACTION_ROWS);
  return (
    <section className="card mb-4 overflow-hidden" aria-label="Needs Action">
      <div className="flex flex-wrap items-baseline gap-2 border-b border-slate-200 px-4 py-3">
        <h2 className="flex items-center gap-2 text-sm font-semibold text-slate-900">
          <AlertTriangle size={16} className="text-amber-500" aria-hidden />
          Needs Action
        </h2>
        <span className="text-xs text-slate-500">
          {items.length} {items.length === 1 ? 'control' : 'controls'} - high-priority, quick wins, and recurring tasks
        </span>
      </div>
      <div className="overflow-x-auto">
        <table className="min-w-full divide-y divide-slate-200 text-sm">
          <thead className="bg-slate-50">
            <tr>
              {headers.map((h) => (
                <th key={h} scope="col" className="px-4 py-2.5 text-left text-xs font-semibold tracking-wide text-slate-500 uppercase">
                  {h}
                </th>
              ))}
            </tr>
          </thead>
          <tbody className="divide-y divide-slate-100">
            {shown.map((item) => {
              const c = item.control;
              const open = openId === c.id;
              return (
                <Fragment key={c.id}>
                  <tr onClick={() => onToggle(c.id)} className={`cursor-pointer hover:bg-brand-50/60 ${open ? 'bg-brand-50/60' : ''}`} data-testid="needs-action-row">
                    <td className="px-4 py-2.5 align-top">
                      <Why item={item} />
                    </td>
                    <td className="px-4 py-2.5 align-top font-mono text-xs whitespace-nowrap text-slate-700">{c.id}</td>
                    <td className="px-4 py-2.5 align-top text-slate-700">{c.title}</td>
                    <td className="px-4 py-2.5 align-top">
                      <VocabularyChip vocabulary={controlStatusVocabulary} value={c.state.status} />
                    </td>
                    <td className="px-4 py-2.5 align-top text-xs font-medium whitespace-nowrap text-brand-700">
                      {/* The row answers the pointer; this is the same toggle for the keyboard. */}
                      <button
                        type="button"
                        aria-expanded={open}
                        aria-label={`${item.action} ${c.id}`}
                        onClick={(event) => {
                          event.stopPropagation();
                          onToggle(c.id);
                        }}
                        className="hover:underline"
                      >
                        {item.action}
                      </button>
                    </td>
                  </tr>
                  {open && (
                    <tr>
                      <td colSpan={headers.length} className="bg-slate-50 p-3">
                        <ControlCard control={c} expanded onToggle={onToggle} onChange={onChange} />
                      </td>
                    </tr>
                  )}
                </Fragment>
              );
            })}
          </tbody>
        </table>
      </div>
      {items.length > NEEDS_ACTION_ROWS && (
        <p className="border-t border-slate-200 px-4 py-2 text-xs text-slate-500">
          Showing {NEEDS_ACTION_ROWS} of {items.length}. Apply filters below to see more.
        </p>
      )}
    </section>
  );
}
