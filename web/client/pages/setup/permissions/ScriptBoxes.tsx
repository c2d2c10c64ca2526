import { Download, Terminal } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, CopyButton, ErrorBox, microsoftLinks, useAction } from '../../../frame';
import { saveTextFile } from '../../../frame/download';
import { assignRoleView, assignRunningText, scriptDownloadedText, type AssignRoleView } from './identityGovernance';

const PLAIN_TEXT = 'text/plain;charset=utf-8';

const appRegistrationScript = 'Setup-Rizovor-AppRegistration.ps1';
const governanceScript = 'Rizovor-Assign-IdentityGovernanceRole.ps1';

export function AppRegistrationScriptBox({ baseUrl }: { baseUrl: string }) {
  const action = useAction();
  const download = () =>
    void action.run('download', async () => saveTextFile(appRegistrationScript, await api.getAppRegistrationScript(), PLAIN_TEXT), { reload: false });
  return (
    <div className="space-y-2 rounded-md border border-slate-200 p-3 text-xs text-slate-700">
      <p className="text-sm font-semibold text-slate-900">Rizovor App Registration (first-run)</p>
      <p>
        Creates the Entra app registration in your GCC High tenant with the correct redirect URIs, delegated + application permissions, and a
        client secret. Run once per tenant - or any time you stand up a fresh deployment in a different tenant. Then copy the TENANT_ID,
        CLIENT_ID, CLIENT_SECRET and APP_BASE_URL values it prints into the server's configuration file and restart the server.
      </p>
      <ActionButton icon={Download} busy={action.isBusy('download')} onClick={download}>
        Download {appRegistrationScript}
      </ActionButton>
      <ErrorBox message={action.error} />
      <p>
        <strong>Prereqs:</strong> PowerShell 7+, the Microsoft.Graph module, Global Admin or Application Admin on the tenant.
      </p>
      <p>
        <strong>Usage:</strong>
      </p>
      <pre className="overflow-x-auto rounded bg-slate-900 p-2 font-mono text-[11px] text-slate-100">
        {`Connect-MgGraph -Environment USGov -Scopes "Application.ReadWrite.All","Directory.ReadWrite.All"\n./${appRegistrationScript} -AppBaseUrl "${baseUrl}"`}
      </pre>
      <p>The script also opens the admin consent page for you.</p>
    </div>
  );
}

export function IdentityGovernanceBox() {
  const action = useAction();
  const [message, setMessage] = useState('');
  const [result, setResult] = useState<AssignRoleView | null>(null);

  const download = () =>
    void action.run(
      'download',
      async () => {
        setMessage('');
        saveTextFile(governanceScript, await api.getIdentityGovernanceScript(), PLAIN_TEXT);
        setMessage(scriptDownloadedText);
      },
      { reload: false },
    );

  const assign = () =>
    void action.run(
      'assign',
      async () => {
        setResult(null);
        setMessage(assignRunningText);
        const answer = await api.assignIdentityGovernanceRole();
        setMessage('');
        setResult(assignRoleView(answer));
      },
      { reload: false },
    );

  return (
    <div className="space-y-2 rounded-md border border-slate-200 p-3 text-xs text-slate-700">
      <p className="text-sm font-semibold text-slate-900">Identity Governance Administrator Role</p>
      <p>
        Required in addition to AccessReview.ReadWrite.All for the app to create Access Reviews in Entra. Azure portal's role-assignment UI hides
        applications by default, so most users are stuck here.
      </p>
      <div className="flex flex-wrap gap-2">
        <ActionButton icon={Download} busy={action.isBusy('download')} onClick={download}>
          Download PowerShell Script
        </ActionButton>
        <ActionButton icon={Terminal} busy={action.isBusy('assign')} onClick={assign}>
          Try Auto-Assign (device code)
        </ActionButton>
      </div>
      <ErrorBox message={action.error} />
      {message && <p role="status">{message}</p>}
      {result && (
        <div role="status" className="space-y-1 rounded-md border border-slate-200 bg-slate-50 p-2">
          {result.deviceCode && (
            <p>
              Device code: <code className="code font-semibold">{result.deviceCode}</code>. Open {microsoftLinks.deviceLogin} on any machine, sign in
              as Global Admin and enter the code.
            </p>
          )}
          <p className="font-medium">{result.summary}</p>
          {result.output && (
            <>
              <div className="flex justify-end">
                <CopyButton text={result.output} label="Copy" />
              </div>
              <pre className="max-h-48 overflow-auto rounded bg-slate-900 p-2 font-mono text-[11px] whitespace-pre-wrap text-slate-100">{result.output}</pre>
            </>
          )}
        </div>
      )}
      <p>
        <strong>PS script:</strong> run locally in elevated PowerShell, opens browser for Global Admin login.
      </p>
      <p>
        <strong>Auto-assign:</strong> server runs Connect-MgGraph -UseDeviceCode, gives you a code to enter at {microsoftLinks.deviceLogin}.
      </p>
    </div>
  );
}
