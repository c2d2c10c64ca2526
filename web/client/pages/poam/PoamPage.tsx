import { Download, ListChecks, Plus, RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, PageHeader, PageState, ServerFileLink, TabBar, TabPanel, Tile, Tiles, useAction, useConfirm, useLoad, type PoamGaps, type PoamItem } from '../../frame';
import { OscalExportButton } from '../compliance/oscal/OscalExportButton';
import { PoamComplianceCard } from './PoamComplianceCard';
import { PoamEditor, type EditTarget } from './PoamEditor';
import { PoamRow } from './PoamRow';
import { filterItems, isOverdue, poamCounts, poamFilters, readGaps, readItems, type PoamFilter } from './poamStatus';
import { poamTutorialSteps } from './poamTutorial';

const loadPoam = () => Promise.all([api.getPoam(), api.getPoamGaps()]).then(([items, gaps]) => ({ items: readItems(items), gaps: readGaps(gaps) }));

export function PoamPage() {
  const load = useLoad(loadPoam);
  const action = useAction(load.reload);
  const [confirmDialog, ask] = useConfirm();
  const [editing, setEditing] = useState<EditTarget | null>(null);
  const [filter, setFilter] = useState<PoamFilter>('open');
  const [bulkNote, setBulkNote] = useState('');

  const autoCreate = (gaps: PoamGaps) => {
    const n = gaps.gapsWithoutPoam.length;
    ask({
      title: 'Auto-create POA&M items from compliance gaps?',
      message: `${n} non-implemented controls have no open POA&M item. This will create one Open / Medium-severity item per gap, owned by you with no target date. You can edit each one individually after creation.`,
      confirmLabel: 'Create Items',
      onConfirm: () =>
        void action.run('autocreate', async () => {
          setBulkNote('');
          const answer = await api.createPoamFromGaps();
          const created = Array.isArray(answer?.created) ? answer.created.length : 0;
          setBulkNote(`Created ${created} POA&M items from compliance gaps.`);
        }),
    });
  };

  const remove = (item: PoamItem) =>
    ask({
      title: 'Delete POA&M item',
      message: `Permanently delete "${item.title}"? This action is logged.`,
      confirmLabel: 'Delete',
      destructive: true,
      onConfirm: () => void action.run(`delete-${item.id}`, () => api.deletePoam(item.id)),
    });

  return (
    <>
      <PageHeader
        title="POA&M"
        icon={ListChecks}
        subtitle="Plan of Action & Milestones - required CMMC L2 / 800-171A artifact. Document every unimplemented or partially-implemented control with a remediation plan, owner, and target date. Closed entries (Complete / Risk Accepted / Deferred) stay in the record for assessor review."
        tutorial={{ title: 'POA&M Tutorial', steps: poamTutorialSteps }}
        actions={
          <>
            <ServerFileLink file={api.poamCsvUrl()} mode="download" className="btn-secondary" data-tour="poam-export">
              <Download size={14} aria-hidden /> Export CSV
            </ServerFileLink>
            <OscalExportButton kind="poam" />
            <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void load.reload()}>
              Refresh
            </ActionButton>
            <ActionButton variant="primary" icon={Plus} data-tour="poam-new" onClick={() => setEditing({ kind: 'new' })}>
              New Item
            </ActionButton>
          </>
        }
      />
      {/* The filter tabs and their counts show even with no items, so nothing here counts as empty. */}
      <PageState load={load} error={action.error} isEmpty={() => false}>
        {({ items, gaps }) => {
          const now = Date.now();
          const counts = poamCounts(items, now);
          const shown = filterItems(items, filter);
          return (
            <div className="space-y-6">
              {gaps && <PoamComplianceCard gaps={gaps} busy={action.isBusy('autocreate')} note={bulkNote} onAutoCreate={() => autoCreate(gaps)} />}

              <div data-tour="poam-stats">
                <Tiles columns={3}>
                  <Tile label="Open POA&M" value={counts.open} tone="blue" />
                  <Tile label="Overdue" value={counts.overdue} tone={counts.overdue > 0 ? 'red' : 'grey'} />
                  <Tile label="High / Critical Open" value={counts.highOpen} tone={counts.highOpen > 0 ? 'orange' : 'grey'} />
                </Tiles>
              </div>

              <TabBar
                tabs={poamFilters}
                active={filter}
                onSelect={setFilter}
                label="POA&M filter"
                dataTour="poam-filters"
                renderTab={(f) => `${f[0].toUpperCase() + f.slice(1)} (${counts[f]})`}
                panelId="poam-panel"
              />
              <TabPanel id="poam-panel" tabs={poamFilters} active={filter}>

                {shown.length === 0 ? (
                  <p className="card px-4 py-8 text-center text-sm text-slate-500">No POA&M items in this view.</p>
                ) : (
                  <ul className="space-y-3" aria-label="POA&M items">
                    {shown.map((item, index) => (
                      <PoamRow
                        key={item.id ?? `row-${index}`}
                        item={item}
                        overdue={isOverdue(item, now)}
                        onEdit={() => setEditing({ kind: 'existing', item })}
                        onDelete={() => remove(item)}
                      />
                    ))}
                  </ul>
                )}
              </TabPanel>
            </div>
          );
        }}
      </PageState>

      {editing && (
        <PoamEditor
          target={editing}
          onClose={() => setEditing(null)}
          onSaved={() => {
            setEditing(null);
            void load.reload({ silent: true });
          }}
        />
      )}
      {confirmDialog}
    </>
  );
}
