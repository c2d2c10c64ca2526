import { TabBar } from '../../../frame';

export const complianceTabs = ['Controls', 'POA&M', 'Policies', 'Procedures', 'SSP'] as const;
export type ComplianceTab = (typeof complianceTabs)[number];
export const compliancePanelId = 'compliance-panel';

export function ComplianceTabs({ active, onSelect, openCount }: { active: ComplianceTab; onSelect: (tab: ComplianceTab) => void; openCount: number }) {
  return (
    <TabBar
      tabs={complianceTabs}
      active={active}
      onSelect={onSelect}
      label="Compliance sections"
      panelId={compliancePanelId}
      dataTour="compliance-tabs"
      className="mb-4"
      renderTab={(tab) => (
        <>
          {tab}
          {tab === 'POA&M' && openCount > 0 && (
            <span className="rounded-full bg-red-600 px-1.5 py-0.5 text-[10px] leading-none font-semibold text-white" data-testid="open-controls-badge">
              {openCount}
            </span>
          )}
        </>
      )}
    />
  );
}
