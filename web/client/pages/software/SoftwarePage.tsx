import { BarChart3, ListChecks, Monitor, Package, RefreshCw, ShieldX, Terminal } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { ActionButton, api, ErrorBox, PageHeader, TabBar, TabPanel, Tile, Tiles, useConfirm, useLoad, useUser, type DetectedApp } from '../../frame';
import { AdhocTab } from './adhoc/AdhocTab';
import { CatalogTab } from './catalog/CatalogTab';
import { detectedCount, initialSelections } from './model/detectedApps';
import { defaultDisplayNames } from './model/displayNames';
import { sendMode } from './model/permissions';
import type { TabContext } from './parts/tabContext';
import { RemovalTab } from './removal/RemovalTab';
import { softwareTutorialSteps } from './softwareTutorial';
import { DeploymentStatus } from './status/DeploymentStatus';
import { DevicePickerDialog } from './targets/DevicePickerDialog';
import { ExclusionDialog } from './targets/ExclusionDialog';
import type { ExclusionTarget } from './targets/exclusions';
import { chosenDevices, groupLine, targetRefs, withDevicesNamed } from './targets/targets';
import { VendorUpdateDialog, type VendorTarget } from './vendor/VendorUpdateDialog';

type SoftwareTab = 'winget' | 'removal' | 'adhoc';
const tabs: readonly SoftwareTab[] = ['winget', 'removal', 'adhoc'];
const tabTitle: Record<SoftwareTab, { text: string; icon: typeof Package }> = {
  winget: { text: 'WinGet Catalog', icon: Package },
  removal: { text: 'Application Removal', icon: ShieldX },
  adhoc: { text: 'Ad-hoc Script', icon: Terminal },
};

type OpenDialog = { kind: 'devices' } | { kind: 'exclusions'; target: ExclusionTarget } | { kind: 'vendor'; app: VendorTarget } | null;

export function SoftwarePage() {
  const user = useUser();
  const mode = sendMode(user);
  const apps = useLoad(() => api.getDetectedApps());
  // Each of these may fail on its own without holding the page back.
  const fleet = useLoad(() =>
    Promise.all([
      api.getManagedDevices().catch(() => []),
      api.getDeviceCount().catch(() => null),
      api.getSetup().catch(() => null),
    ]),
  );
  const exclusions = useLoad(() => api.getExclusions().catch(() => []));
  const [names] = useState(() => defaultDisplayNames(new Date()));
  const [tab, setTab] = useState<SoftwareTab>('winget');
  const [update, setUpdate] = useState<Set<string>>(new Set());
  const [removal, setRemoval] = useState<Set<string>>(new Set());
  const [chosenIds, setChosenIds] = useState<Set<string>>(new Set());
  const [pageError, setPageError] = useState('');
  const [dialog, setDialog] = useState<OpenDialog>(null);
  const [reasonDialog, ask] = useConfirm();

  // A fresh inventory (first load or Refresh) starts both selections over.
  useEffect(() => {
    if (!apps.data) return;
    const initial = initialSelections(apps.data);
    setUpdate(initial.update);
    setRemoval(initial.removal);
  }, [apps.data]);

  const [managed, deviceCount, setup] = fleet.data ?? [[], null, null];
  const chosen = useMemo(() => chosenDevices(managed, chosenIds), [managed, chosenIds]);
  const ctx: TabContext = {
    sendMode: mode,
    managed,
    chosen,
    targets: targetRefs(chosen),
    groupId: setup?.intuneGroupId || null,
    groupName: setup?.intuneGroupName || null,
    groupLine: groupLine(setup),
    openPicker: () => setDialog({ kind: 'devices' }),
    removeTarget: (id) => setChosenIds((ids) => new Set([...ids].filter((x) => x !== id))),
    targetNamed: (found) => setChosenIds((ids) => withDevicesNamed(managed, found, ids)),
    setPageError,
    askReason: (question, onReason) =>
      ask({ title: 'Request Admin Approval', promptLabel: question, multiline: true, confirmLabel: 'Submit', onConfirm: (notes) => onReason(notes ?? '') }),
  };

  const tracked = apps.data?.tracked ?? [];
  const refresh = () => {
    setPageError('');
    void apps.reload();
  };
  const openVendor = (app: DetectedApp) => setDialog({ kind: 'vendor', app: { wingetId: app.wingetId, label: app.label || app.wingetId } });

  return (
    <>
      <PageHeader
        title="Software Update Manager"
        subtitle="Select packages to update, generate a WinGet script, and deploy via Intune."
        tutorial={{ title: 'Software Updates Tutorial', steps: softwareTutorialSteps }}
        actions={
          <ActionButton icon={RefreshCw} busy={apps.loading} onClick={refresh} aria-label="Refresh detected applications">
            Refresh
          </ActionButton>
        }
      />
      <p className="mb-4 rounded-md border border-amber-200 bg-amber-50 px-3 py-2 text-sm text-amber-900">
        Note: scripts run as <strong>SYSTEM</strong> via Intune, which only sees <strong>machine-wide</strong> installs. Apps installed per-user (e.g. Chrome
        sideloaded to a user profile) return &quot;No installed package found&quot; - these need per-user remediation. Intune re-detection also takes up to 24
        hours after a successful update. The &quot;Remove Foxit&quot; option now scans all user profile registry hives too.
      </p>
      {tracked.length > 0 && (
        <div className="mb-4">
          <Tiles columns={3}>
            <Tile label="Apps Detected" value={detectedCount(tracked)} icon={ListChecks} tone="blue" />
            <Tile label="Managed Devices (Intune)" value={deviceCount ? deviceCount.count : '…'} icon={Monitor} tone="purple" />
            <Tile label="Selected for Update" value={update.size} icon={BarChart3} tone="green" />
          </Tiles>
        </div>
      )}
      <ErrorBox message={apps.error} onRetry={refresh} className="mb-4" />
      <ErrorBox message={pageError} className="mb-4" />

      <TabBar
        tabs={tabs}
        active={tab}
        onSelect={setTab}
        label="Software tools"
        className="mb-4"
        panelId="software-panel"
        renderTab={(t) => {
          const Icon = tabTitle[t].icon;
          return (
            <>
              <Icon size={14} aria-hidden /> {tabTitle[t].text}
            </>
          );
        }}
      />
      {/* Every tab stays mounted, so its choices and script survive switching. */}
      <TabPanel id="software-panel" tabs={tabs} active={tab}>
        <div hidden={tab !== 'winget'}>
          <CatalogTab
            ctx={ctx}
            apps={apps.data}
            loading={apps.loading}
            update={update}
            removal={removal}
            onUpdateChange={setUpdate}
            onRemovalChange={setRemoval}
            exclusions={exclusions.data ?? []}
            onExclusions={(target) => setDialog({ kind: 'exclusions', target })}
            onVendorUpdate={openVendor}
            defaultName={names.winget}
          />
        </div>
        <div hidden={tab !== 'removal'}>
          <RemovalTab ctx={ctx} apps={apps.data} defaultName={names.removal} />
        </div>
        <div hidden={tab !== 'adhoc'}>
          <AdhocTab ctx={ctx} defaultName={names.adhoc} />
        </div>
      </TabPanel>

      <div className="mt-6">
        <DeploymentStatus />
      </div>

      {dialog?.kind === 'devices' && <DevicePickerDialog devices={managed} chosenIds={chosenIds} onChange={setChosenIds} onClose={() => setDialog(null)} />}
      {dialog?.kind === 'exclusions' && (
        <ExclusionDialog target={dialog.target} exclusions={exclusions.data ?? []} devices={managed} reload={() => exclusions.reload({ silent: true })} onClose={() => setDialog(null)} />
      )}
      {dialog?.kind === 'vendor' && mode === 'deploy' && (
        <VendorUpdateDialog app={dialog.app} targets={ctx.targets} total={managed.length} groupId={ctx.groupId} onClose={() => setDialog(null)} />
      )}
      {reasonDialog}
    </>
  );
}
