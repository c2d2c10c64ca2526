import type { Column, SignIn } from '../../../frame';
import { DataTable, localDateTime, PageState, textTone } from '../../../frame';
import { isFlaggedSignIn, signInLocation, signInRisk, signInStatus } from '../model/devicesAndSignIns';
import { pendingUntilAnswered, type TabLoad } from '../model/tabLoad';

const toned = ({ text, tone }: ReturnType<typeof signInStatus>) => <span className={tone ? textTone[tone] : ''}>{text}</span>;

const columns: Column<SignIn>[] = [
  { key: 'user', header: 'User', cell: (s) => s.userPrincipalName },
  { key: 'app', header: 'App', cell: (s) => s.appDisplayName },
  { key: 'location', header: 'Location', cell: signInLocation },
  { key: 'at', header: 'Date/Time', cell: (s) => localDateTime(s.createdDateTime) || '-' },
  { key: 'status', header: 'Status', cell: (s) => toned(signInStatus(s)) },
  { key: 'risk', header: 'Risk', cell: (s) => toned(signInRisk(s)) },
];

export function SignInsTab({ load }: { load: TabLoad<SignIn[]> }) {
  return (
    <PageState load={pendingUntilAnswered(load, 'Error: ')} loadingText="Loading sign-in logs..." empty="No sign-in logs found.">
      {(signIns) => <DataTable columns={columns} rows={signIns} rowKey={(s) => s.id} rowClassName={(s) => (isFlaggedSignIn(s) ? 'bg-red-50' : '')} />}
    </PageState>
  );
}
