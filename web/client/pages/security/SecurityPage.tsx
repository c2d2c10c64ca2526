import { Shield, Wrench } from 'lucide-react';
import { useEffect, useState } from 'react';
import { api, can, canAny, PageHeader, TabBar, TabPanel, Tooltip, useLoad, useUser } from '../../frame';
import { AdvancedRemediationsDialog } from './advanced/AdvancedRemediationsDialog';
import { AlertsTab } from './alerts/AlertsTab';
import { DevicesTab } from './devices/DevicesTab';
import { SignInsTab } from './devices/SignInsTab';
import { DiagnosticsTab } from './diagnostics/DiagnosticsTab';
import { alertBadge } from './model/alertBadge';
import { RecommendationsTab } from './recommendations/RecommendationsTab';
import { securityTutorialSteps } from './securityTutorial';
import { SummaryTiles } from './SummaryTiles';
import { VulnerabilitiesTab } from './vulnerabilities/VulnerabilitiesTab';
import type { SecurityAccess } from './securityAccess';

export const securityTabs = ['Recommendations', 'Vulnerabilities', 'Alerts', 'Devices', 'Sign-Ins', 'Diagnostics'] as const;
export type SecurityTab = (typeof securityTabs)[number];
export type SeverityFilter = 'All' | 'Critical' | 'High' | 'Medium' | 'Low';

// Reads that only fill a tile or a list; a failure leaves them empty.
const quietly = <T,>(work: () => Promise<T>) => () => work().catch(() => null);
const badgeTone = { red: 'bg-red-600', orange: 'bg-orange-600', yellow: 'bg-amber-500', blue: 'bg-sky-600', green: 'bg-emerald-600', purple: 'bg-violet-600', grey: 'bg-slate-500' };

export function SecurityPage() {
  const user = useUser();
  const access: SecurityAccess = { canDeploy: can(user, 'securityDeploy'), canQueue: canAny(user, ['securityQueue', 'securityDeploy']) };
  const [tab, setTab] = useState<SecurityTab>('Recommendations');
  // The devices list feeds the Non-Compliant tile, so it loads with the tiles rather than with its tab.
  const [requested, setRequested] = useState<ReadonlySet<SecurityTab>>(() => new Set(['Recommendations', 'Alerts', 'Devices']));
  const [severity, setSeverity] = useState<SeverityFilter>('All');
  const [groupId, setGroupId] = useState('');
  const [advancedOpen, setAdvancedOpen] = useState(false);

  const recommendations = useLoad(() => api.getSecurityRecommendations());
  const alerts = useLoad(() => api.getSecurityAlerts());
  const exposed = useLoad(quietly(() => api.getTopExposedDevices()));
  const exposure = useLoad(quietly(() => api.getExposureScore()));
  const score = useLoad(quietly(() => api.getSecureScore()));
  const groups = useLoad(quietly(() => api.getGroups()));
  const setup = useLoad(quietly(() => api.getSetup()));
  const wantsVulnerabilities = requested.has('Vulnerabilities');
  const wantsDevices = requested.has('Devices');
  const wantsSignIns = requested.has('Sign-Ins');
  const vulnerabilities = useLoad(() => (wantsVulnerabilities ? api.getMdeVulnerabilities() : Promise.resolve(null)), [wantsVulnerabilities]);
  const devices = useLoad(() => (wantsDevices ? api.getSecurityDevices() : Promise.resolve(null)), [wantsDevices]);
  const signIns = useLoad(() => (wantsSignIns ? api.getSignIns() : Promise.resolve(null)), [wantsSignIns]);

  // The tenant's default group is taken once, unless the user chose one first.
  const defaultGroup = setup.data?.intuneGroupId ?? '';
  useEffect(() => {
    if (defaultGroup) setGroupId((current) => current || defaultGroup);
  }, [defaultGroup]);

  const open = (next: SecurityTab) => {
    setTab(next);
    setRequested((seen) => (seen.has(next) ? seen : new Set([...seen, next])));
  };
  const groupList = groups.data ?? [];
  const badge = alerts.data ? alertBadge(alerts.data) : null;
  const count = (list: readonly unknown[] | null | undefined) => (list && list.length > 0 ? list.length : null);
  const counts: Partial<Record<SecurityTab, number | null>> = { Recommendations: count(recommendations.data), Vulnerabilities: count(vulnerabilities.data) };

  const renderTab = (name: SecurityTab) => {
    if (name === 'Alerts' && badge) {
      return (
        <>
          {name}
          <Tooltip text={badge.tooltip}>
            <span className={`rounded-full px-1.5 text-xs font-semibold text-white ${badgeTone[badge.tone]}`} aria-label={badge.tooltip}>
              {badge.count}
            </span>
          </Tooltip>
        </>
      );
    }
    const n = counts[name];
    return (
      <>
        {name}
        {n ? <span className="rounded-full bg-slate-200 px-1.5 text-xs font-semibold text-slate-700">{n}</span> : null}
      </>
    );
  };

  return (
    <>
      <PageHeader
        title="Security Center"
        icon={Shield}
        subtitle="Defender vulnerability management, threat alerts, device compliance, and sign-in activity"
        tutorial={{ title: 'Security Center Tutorial', steps: securityTutorialSteps }}
        actions={
          <button type="button" className="btn-secondary" data-tour="security-advanced" onClick={() => setAdvancedOpen(true)}>
            <Wrench size={14} aria-hidden /> Advanced Remediations
          </button>
        }
      />
      <SummaryTiles
        alerts={alerts}
        score={score.data}
        exposure={exposure.data}
        devices={devices}
        criticalFilterOn={severity === 'Critical'}
        onCritical={() => {
          setSeverity('Critical');
          open('Alerts');
        }}
        onDevices={() => open('Devices')}
      />
      <TabBar tabs={securityTabs} active={tab} onSelect={open} renderTab={renderTab} label="Security Center sections" dataTour="security-tabs" className="mt-6 mb-4" panelId="security-panel" />
      <TabPanel id="security-panel" tabs={securityTabs} active={tab}>
        {tab === 'Recommendations' && (
          <RecommendationsTab recommendations={recommendations} exposed={exposed.data ?? []} groups={groupList} groupId={groupId} setGroupId={setGroupId} access={access} />
        )}
        {tab === 'Vulnerabilities' && <VulnerabilitiesTab load={vulnerabilities} canDeploy={access.canDeploy} />}
        {tab === 'Alerts' && (
          <AlertsTab alerts={alerts} severity={severity} setSeverity={setSeverity} groups={groupList} groupId={groupId} access={access} />
        )}
        {tab === 'Devices' && <DevicesTab load={devices} />}
        {tab === 'Sign-Ins' && <SignInsTab load={signIns} />}
        {tab === 'Diagnostics' && <DiagnosticsTab />}
      </TabPanel>
      {advancedOpen && (
        <AdvancedRemediationsDialog groups={groupList} pageGroupId={groupId} access={access} onClose={() => setAdvancedOpen(false)} />
      )}
    </>
  );
}
