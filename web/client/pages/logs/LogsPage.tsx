import { Download, FileText, Plus, RefreshCw } from 'lucide-react';
import { useState } from 'react';
import {
  ActionButton,
  api,
  PageHeader,
  PageState,
  ServerFileLink,
  StatusChip,
  StatusChips,
  TabBar, TabPanel,
  useAction,
  useConfirm,
  useLoad,
} from '../../frame';
import { EntryRow } from './EntryRow';
import { LogEditor } from './LogEditor';
import { activeTypeKey } from './logSchema';
import { logsTutorialSteps } from './logsTutorial';
import type { LogEntry, LogType } from './logTypes';

type Editing = { entry: LogEntry | null } | null;

export function LogsPage() {
  const types = useLoad(() => api.getLogTypes());
  const [chosen, setChosen] = useState<string | null>(null);
  const activeKey = activeTypeKey(types.data ?? [], chosen);
  const active = types.data?.find((t) => t.key === activeKey) ?? null;

  return (
    <>
      <PageHeader
        title="Compliance Logs"
        icon={FileText}
        subtitle="Human-authored CMMC record-keeping. Each log type satisfies specific 800-171 controls; entries flow into your SSP evidence and are exportable for assessors."
        tutorial={{ title: 'Compliance Logs Tutorial', steps: logsTutorialSteps }}
      />
      <PageState load={types} empty="No log types are defined on the server.">
        {(list) => (
          <div className="space-y-6">
            <TabBar
              tabs={list.map((t) => t.key)}
              panelId="logs-panel"
              active={activeKey ?? ''}
              onSelect={setChosen}
              label="Log types"
              dataTour="logs-tabs"
              renderTab={(key) => list.find((t) => t.key === key)?.displayName ?? key}
            />
            {active && (
              <TabPanel id="logs-panel" tabs={list.map((t) => t.key)} active={active.key}>
                <LogTypePanel key={active.key} type={active} />
              </TabPanel>
            )}
          </div>
        )}
      </PageState>
    </>
  );
}

// The active type: its schema card and its entries, loaded when the tab is chosen.
function LogTypePanel({ type }: { type: LogType }) {
  const entries = useLoad(() => api.getLogs(type.key), [type.key]);
  const action = useAction(entries.reload);
  const [confirmDialog, ask] = useConfirm();
  const [editing, setEditing] = useState<Editing>(null);

  const remove = (entry: LogEntry) =>
    ask({
      title: 'Delete log entry',
      message: `Permanently delete log entry #${entry.id}? This action is logged in the audit trail.`,
      confirmLabel: 'Delete',
      destructive: true,
      onConfirm: () => void action.run(`delete-${entry.id}`, () => api.deleteLog(entry.id)),
    });

  const list = entries.data ?? [];
  return (
    <>
      <section className="card space-y-3 p-4" data-tour="logs-schema">
        <div>
          <h2 className="text-base font-semibold text-slate-900">{type.displayName}</h2>
          {type.description && <p className="mt-1 text-sm text-slate-600">{type.description}</p>}
        </div>
        <p className="flex flex-wrap items-center gap-2 text-xs text-slate-600">
          Satisfies:{' '}
          <StatusChips>
            {type.controls.map((control) => (
              <StatusChip key={control} tone="blue">
                {control}
              </StatusChip>
            ))}
          </StatusChips>
        </p>
        <div className="flex flex-wrap gap-2">
          <button type="button" className="btn-primary" data-tour="logs-new" onClick={() => setEditing({ entry: null })}>
            <Plus size={14} aria-hidden /> New Entry
          </button>
          <ServerFileLink file={api.logCsvUrl(type.key)} mode="download" className="btn-secondary" data-tour="logs-export">
            <Download size={14} aria-hidden /> Export CSV
          </ServerFileLink>
          <ActionButton icon={RefreshCw} busy={entries.loading} onClick={() => void entries.reload()}>
            Refresh
          </ActionButton>
        </div>
      </section>

      <section className="card" data-tour="logs-entries" aria-labelledby="logs-entries-heading">
        <h2 id="logs-entries-heading" className="border-b border-slate-100 px-4 py-3 text-sm font-semibold text-slate-900">
          Entries ({list.length})
        </h2>
        <div className="p-4 pt-3">
          <PageState
            load={entries}
            error={action.error}
            empty={
              <>
                No entries yet. Click <strong>New Entry</strong> to create your first {type.displayName.toLowerCase()} record.
              </>
            }
          >
            {(rows) => (
              <ul className="-mx-4 -my-3">
                {rows.map((entry) => (
                  <EntryRow key={entry.id} entry={entry} fields={type.fields} onOpen={() => setEditing({ entry })} onDelete={() => remove(entry)} />
                ))}
              </ul>
            )}
          </PageState>
        </div>
      </section>

      {editing && (
        <LogEditor
          type={type}
          entry={editing.entry}
          onClose={() => setEditing(null)}
          onSaved={() => {
            setEditing(null);
            void entries.reload({ silent: true });
          }}
        />
      )}
      {confirmDialog}
    </>
  );
}
