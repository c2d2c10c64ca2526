import { Activity } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, apiBaseUrl, errorMessage, microsoftLinks, Tooltip, useBusy, type PermissionProbe } from '../../../frame';
import { Note } from '../Section';
import { WizardBox } from '../wizard/WizardBox';
import { ConsentBox } from './ConsentBox';
import { GraphQueryTool } from './GraphQueryTool';
import { GraphTokenRefresh } from './GraphTokenRefresh';
import { PermissionList } from './PermissionList';
import { probeFailure } from './probeSummary';
import { AppRegistrationScriptBox, IdentityGovernanceBox } from './ScriptBoxes';

export function PermissionsSection() {
  const [results, setResults] = useState<PermissionProbe[]>([]);
  const [checking, runCheck] = useBusy();

  const check = () =>
    runCheck(async () => {
      try {
        setResults(await api.checkPermissions());
      } catch (error) {
        setResults(probeFailure(errorMessage(error)));
      }
    });

  return (
    <div className="space-y-4">
      <ConsentBox />
      <Note>
        How to grant: {microsoftLinks.azurePortal} → App registrations → your app → API permissions → Add permission. After adding all permissions,
        click "Grant admin consent". Then click Check Live Status to verify each permission is working.
      </Note>
      <div className="flex flex-wrap items-start gap-4">
        <GraphTokenRefresh />
        <Tooltip text="Probes every required Graph permission against your tenant. Each row turns green if the call succeeds (you have the permission and admin consent has been granted) or red with the failure reason if not. Run this after granting consent to verify everything works.">
          <ActionButton icon={Activity} variant="primary" busy={checking} busyText="Checking..." onClick={() => void check()}>
            Check Live Status
          </ActionButton>
        </Tooltip>
      </div>
      <GraphQueryTool />
      <WizardBox />
      <AppRegistrationScriptBox baseUrl={apiBaseUrl()} />
      <IdentityGovernanceBox />
      <PermissionList results={results} />
    </div>
  );
}
