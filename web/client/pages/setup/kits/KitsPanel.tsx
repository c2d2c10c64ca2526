import { KeyRound, Monitor, Package } from 'lucide-react';
import { useState } from 'react';
import { TabBar, TabPanel } from '../../../frame';
import { ConnectorKitTab } from './ConnectorKitTab';
import { PrimaryExportTab } from './PrimaryExportTab';
import { PrimaryImportTab } from './PrimaryImportTab';

const tabs = ['Connector Kit (most common)', 'Primary - Export', 'Primary - Import'] as const;
type KitTab = (typeof tabs)[number];

// Every tab stays mounted, so what was typed in one survives a visit to another.
export function KitsPanel() {
  const [active, setActive] = useState<KitTab>(tabs[0]);
  return (
    <section className="card p-4" aria-labelledby="setup-kits-title" data-tour="setup-kits">
      <h2 id="setup-kits-title" className="flex items-center gap-2 text-sm font-semibold text-slate-900">
        <Package size={16} className="text-brand-600" aria-hidden />
        Deployment Kits
      </h2>
      <p className="mt-1 text-sm text-slate-600">Two flavors. Pick based on what the recipient is doing:</p>
      <div className="mt-3 grid gap-3 md:grid-cols-2">
        <div className="rounded-md border border-slate-200 p-3 text-xs text-slate-700">
          <p className="mb-1 flex items-center gap-1 font-semibold text-slate-900">
            <Monitor size={14} aria-hidden /> Connector kit
          </p>
          For employees who connect TO this primary. Ships a desktop shortcut + Start Menu entry. No secrets, no install.
        </div>
        <div className="rounded-md border border-slate-200 p-3 text-xs text-slate-700">
          <p className="mb-1 flex items-center gap-1 font-semibold text-slate-900">
            <KeyRound size={14} aria-hidden /> Primary kit
          </p>
          For an IT administrator standing up a new primary install for a different customer. An encrypted bundle with the tenant credentials and
          the users.
        </div>
      </div>
      <TabBar tabs={tabs} active={active} onSelect={setActive} label="Deployment kits" className="mt-4" panelId="kits-panel" />
      <TabPanel id="kits-panel" tabs={tabs} active={active} className="pt-4">
        <div hidden={active !== tabs[0]}>
          <ConnectorKitTab />
        </div>
        <div hidden={active !== tabs[1]}>
          <PrimaryExportTab />
        </div>
        <div hidden={active !== tabs[2]}>
          <PrimaryImportTab />
        </div>
      </TabPanel>
    </section>
  );
}
