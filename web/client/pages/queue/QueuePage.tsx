import { Check, Inbox, Play, RefreshCw, X } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, PageHeader, PageState, StatusChip, TabBar, TabPanel, api, isAdmin, localDateTime, useAction, useConfirm, useLoad, useUser, type QueueItem } from '../../frame';
import { applyResultText, emptyText, payloadText, queueButtons, queueTabs, requestedByLine, reviewBody, statusQuery, statusTone, subtitle, tabLabel, typeLabel, type QueueTab } from './queueRules';

export function QueuePage() {
  const user = useUser();
  const admin = isAdmin(user);
  const [tab, setTab] = useState<QueueTab>('pending');
  const load = useLoad(() => api.getQueue(statusQuery(tab)), [tab]);
  const action = useAction(load.reload);
  const [confirmDialog, ask] = useConfirm();
  const [applied, setApplied] = useState('');

  const approve = (item: QueueItem) => void action.run(String(item.id), () => api.reviewQueueItem(item.id, reviewBody('approved')), { announce: 'Request approved.' });
  const reject = (item: QueueItem) =>
    ask({
      title: 'Reject request',
      message: `Reject ${typeLabel(item.type)} (requested by ${item.requestedByUsername || '-'})?`,
      promptLabel: 'Reason for rejection (optional):',
      defaultValue: '',
      multiline: true,
      confirmLabel: 'Reject',
      destructive: true,
      onConfirm: (notes) => void action.run(String(item.id), () => api.reviewQueueItem(item.id, reviewBody('rejected', notes)), { announce: 'Request rejected.' }),
    });
  const apply = (item: QueueItem) =>
    ask({
      title: 'Apply request',
      message: 'Apply this approved request now?',
      confirmLabel: 'Apply',
      onConfirm: () => {
        setApplied('');
        void action.run(String(item.id), async () => setApplied(applyResultText(await api.applyQueueItem(item.id))));
      },
    });

  return (
    <>
      <PageHeader
        title="Review Queue"
        icon={Inbox}
        subtitle={subtitle(admin)}
        actions={
          <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void load.reload()}>
            Refresh
          </ActionButton>
        }
      />
      <TabBar tabs={queueTabs} active={tab} onSelect={setTab} renderTab={tabLabel} label="Request status" className="mb-4" panelId="queue-panel" />
      {applied && (
        <p role="status" className="mb-4 rounded-md border border-green-200 bg-green-50 px-4 py-3 text-sm text-green-800">
          {applied}
        </p>
      )}
      <TabPanel id="queue-panel" tabs={queueTabs} active={tab}>
        <PageState load={load} error={action.error} empty={emptyText(tab)}>
          {(items) => (
            <ul className="space-y-3" aria-label="Requests">
              {items.map((item) => {
                const buttons = queueButtons(admin, item.status);
                const busy = action.isBusy(String(item.id));
                const payload = payloadText(item.payload);
                const which = `${typeLabel(item.type)} #${item.id}`;
                return (
                  <li key={item.id} className="card p-4">
                    <div className="flex flex-wrap items-start justify-between gap-3">
                      <div className="min-w-0 space-y-1">
                        <div className="flex flex-wrap items-center gap-2">
                          <StatusChip tone={statusTone(item.status)}>{item.status}</StatusChip>
                          <span className="font-medium text-slate-900">{typeLabel(item.type)}</span>
                          <span className="text-xs text-slate-600">{localDateTime(item.createdAt)}</span>
                        </div>
                        <p className="text-xs text-slate-600">{requestedByLine(item)}</p>
                      </div>
                      <div className="flex flex-wrap gap-2">
                        {buttons.approve && (
                          <ActionButton icon={Check} variant="primary" busy={busy} onClick={() => approve(item)} aria-label={`Approve ${which}`}>
                            Approve
                          </ActionButton>
                        )}
                        {buttons.reject && (
                          <ActionButton icon={X} variant="danger" busy={busy} onClick={() => reject(item)} aria-label={`Reject ${which}`}>
                            Reject
                          </ActionButton>
                        )}
                        {buttons.apply && (
                          <ActionButton icon={Play} variant="primary" busy={busy} onClick={() => apply(item)} aria-label={`Apply ${which}`}>
                            Apply
                          </ActionButton>
                        )}
                      </div>
                    </div>
                    {payload && <pre className="code mt-3 overflow-x-auto text-xs whitespace-pre-wrap">{payload}</pre>}
                    {item.notes && <p className="mt-2 text-sm text-slate-700">{item.notes}</p>}
                  </li>
                );
              })}
            </ul>
          )}
        </PageState>
      </TabPanel>
      {confirmDialog}
    </>
  );
}
