import { KeyRound, ShieldCheck } from 'lucide-react';
import { useState } from 'react';
import { PageHeader, PageState, TabBar, TabPanel, api, useAction, useConfirm, useLoad, type UserRecord } from '../../frame';
import { AuditLogList } from './AuditLogList';
import { deleteQuestion } from './account/builtInAdmin';
import { ChangePasswordDialog } from './account/ChangePasswordDialog';
import { GraphTokenButton } from './GraphTokenButton';
import { UserFormDialog } from './account/UserFormDialog';
import { UsersTable } from './UsersTable';
import { WelcomeDialog } from './welcome/WelcomeDialog';

type Tab = 'Users' | 'Audit Log';
const tabs: Tab[] = ['Users', 'Audit Log'];

// At most one dialog is open, on at most one account.
type OpenDialog = { kind: 'user'; account: UserRecord | null } | { kind: 'pw' } | { kind: 'welcome'; account: UserRecord } | null;

export function AdminPage() {
  const load = useLoad(() => Promise.all([api.getUsers(), api.getAuditLog()]));
  const action = useAction(load.reload);
  const [confirmDialog, ask] = useConfirm();
  const [tab, setTab] = useState<Tab>('Users');
  const [dialog, setDialog] = useState<OpenDialog>(null);
  const [notice, setNotice] = useState('');

  const remove = (account: UserRecord) =>
    ask({
      title: 'Delete user',
      message: deleteQuestion(account),
      confirmLabel: 'Delete',
      destructive: true,
      onConfirm: () => void action.run(`delete-${account.id}`, () => api.deleteUser(account.id)),
    });

  return (
    <>
      <PageHeader
        title="Administration"
        icon={ShieldCheck}
        subtitle="Manage users, roles, and review the audit log."
        actions={
          <>
            <GraphTokenButton />
            <button type="button" className="btn-secondary" onClick={() => setDialog({ kind: 'pw' })}>
              <KeyRound size={14} aria-hidden />
              Change My Password
            </button>
          </>
        }
      />
      <TabBar tabs={tabs} active={tab} onSelect={setTab} label="Administration" className="mb-4" panelId="admin-panel" />
      {notice && (
        <p role="status" className="mb-4 rounded-md border border-amber-200 bg-amber-50 px-4 py-3 text-sm text-amber-900">
          {notice}
        </p>
      )}
      <TabPanel id="admin-panel" tabs={tabs} active={tab}>
        <PageState load={load} error={action.error} isEmpty={() => false}>
          {([users, audit]) =>
            tab === 'Users' ? (
              <UsersTable
                users={users}
                isBusy={action.isBusy}
                onAdd={() => setDialog({ kind: 'user', account: null })}
                onEdit={(account) => setDialog({ kind: 'user', account })}
                onWelcome={(account) => setDialog({ kind: 'welcome', account })}
                onDelete={remove}
              />
            ) : (
              <AuditLogList entries={audit} />
            )
          }
        </PageState>
      </TabPanel>
      {dialog?.kind === 'user' && (
        <UserFormDialog
          account={dialog.account}
          onClose={() => setDialog(null)}
          onSaved={(message) => {
            setDialog(null);
            setNotice(message);
            void load.reload({ silent: true });
          }}
        />
      )}
      {dialog?.kind === 'pw' && <ChangePasswordDialog onClose={() => setDialog(null)} />}
      {dialog?.kind === 'welcome' && <WelcomeDialog account={dialog.account} onClose={() => setDialog(null)} />}
      {confirmDialog}
    </>
  );
}
