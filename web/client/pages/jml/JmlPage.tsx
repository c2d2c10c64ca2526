import { Plus, RefreshCw, UserCog } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, can, PageHeader, PageState, TabBar, TabPanel, Tile, Tiles, Tooltip, useAction, useLoad, useUser } from '../../frame';
import { counterLine, emptyListText, FILTER_TABS, recordsIn, type JmlFilterTab } from './jmlList';
import { NEW_RECORD_HINT, REFRESH_HINT } from './jmlTutorial';
import type { JmlRecord, JmlType } from './jmlTypes';
import { NewRecordDialog } from './NewRecordDialog';
import { RecordDialog } from './RecordDialog';
import { RecordRow } from './RecordRow';

const COUNTERS: { key: JmlType | 'overall'; label: string }[] = [
  { key: 'joiner', label: 'Joiners' },
  { key: 'mover', label: 'Movers' },
  { key: 'leaver', label: 'Leavers' },
  { key: 'overall', label: 'All records' },
];

const FILTER_KEYS = FILTER_TABS.map((t) => t.key);

export function JmlPage() {
  const user = useUser();
  const canManage = can(user, 'jmlManage');
  const list = useLoad(() => api.getJmlList());
  const opening = useAction();
  const [filter, setFilter] = useState<JmlFilterTab>('all');
  const [creating, setCreating] = useState(false);
  const [open, setOpen] = useState<JmlRecord | null>(null);

  const openRecord = (id: JmlRecord['id']) =>
    void opening.run(`open-${id}`, async () => setOpen(await api.getJmlRecord(id)), { reload: false });

  const templates = list.data?.checklistTemplates ?? {};
  const templateSizes = { joiner: templates.joiner?.length, mover: templates.mover?.length, leaver: templates.leaver?.length };

  return (
    <>
      <PageHeader
        title="Joiner / Mover / Leaver"
        icon={UserCog}
        subtitle="Track every employee lifecycle event with structured checklists. Maps to AC.L2-3.1.1, IA.L2-3.5.1, PS.L2-3.9.2."
        error={opening.error}
        actions={
          <>
            {canManage && (
              <Tooltip text={NEW_RECORD_HINT}>
                <button type="button" className="btn-primary" onClick={() => setCreating(true)}>
                  <Plus size={14} aria-hidden /> New record
                </button>
              </Tooltip>
            )}
            <Tooltip text={REFRESH_HINT}>
              <ActionButton icon={RefreshCw} busy={list.loading} onClick={() => void list.reload()}>
                Refresh
              </ActionButton>
            </Tooltip>
          </>
        }
      />
      <PageState load={list} isEmpty={() => false}>
        {(answer) => {
          const shown = recordsIn(answer.records, filter);
          return (
            <div className="space-y-6">
              <HowItWorks />
              <Tiles columns={4}>
                {COUNTERS.map(({ key, label }) => {
                  const { total, line } = counterLine(answer.summary?.[key]);
                  return <Tile key={key} label={label} value={total} hint={line} tone={key === 'joiner' ? 'green' : key === 'mover' ? 'blue' : key === 'leaver' ? 'red' : 'grey'} />;
                })}
              </Tiles>
              <TabBar
                tabs={FILTER_KEYS}
                active={filter}
                onSelect={setFilter}
                label="Record filter"
                renderTab={(key) => FILTER_TABS.find((t) => t.key === key)?.label}
                panelId="jml-panel"
              />
              <TabPanel id="jml-panel" tabs={FILTER_KEYS} active={filter}>
                {shown.length === 0 ? (
                  <p className="card px-4 py-8 text-center text-sm text-slate-600">{emptyListText(canManage)}</p>
                ) : (
                  <ul className="space-y-2" aria-label="JML records">
                    {shown.map((record) => (
                      <RecordRow key={record.id} record={record} onOpen={() => openRecord(record.id)} />
                    ))}
                  </ul>
                )}
              </TabPanel>
            </div>
          );
        }}
      </PageState>
      {creating && (
        <NewRecordDialog
          templateSizes={templateSizes}
          onClose={() => setCreating(false)}
          onCreated={(record) => {
            setCreating(false);
            void list.reload({ silent: true });
            setOpen(record);
          }}
        />
      )}
      {open && (
        <RecordDialog
          key={open.id}
          record={open}
          canManage={canManage}
          onClose={() => {
            setOpen(null);
            void list.reload({ silent: true });
          }}
        />
      )}
    </>
  );
}

function HowItWorks() {
  return (
    <section className="rounded-md border border-blue-200 bg-blue-50 px-4 py-3 text-sm text-blue-950">
      <h2 className="font-semibold">How it works</h2>
      <p className="mt-1">
        Click <strong>New record</strong>, pick Joiner / Mover / Leaver, fill in the basics (name, manager, effective date). The record&apos;s{' '}
        <strong>checklist</strong> is what tracks the actual work afterwards: 12 items for joiners (I-9, background check, Entra account, MFA, device
        issued, training assigned…), 8 for movers (old role removed, new role assigned, permissions adjusted…), 10 for leavers (account disabled within
        24h, device recovered + sanitized, badge deactivated, mailbox on litigation hold…). Each item shows its owner (HR / IT / Manager) and the CMMC
        control it satisfies. Click a record to see its checklist; click any item to toggle it complete. Status auto-flips from <code>pending</code> →{' '}
        <code>in-progress</code> → <code>completed</code> as required items are checked off.
      </p>
    </section>
  );
}
