export const complianceTabs = ['Controls', 'POA&M', 'Policies', 'Procedures', 'SSP'] as const;
export type ComplianceTab = (typeof complianceTabs)[number];

export function ComplianceTabs({ active, onSelect, openCount }: { active: ComplianceTab; onSelect: (tab: ComplianceTab) => void; openCount: number }) {
  return (
    <div role="tablist" data-tour="compliance-tabs" className="mb-4 flex flex-wrap gap-1 border-b border-slate-200">
      {complianceTabs.map((tab) => (
        <button
          key={tab}
          type="button"
          role="tab"
          aria-selected={tab === active}
          onClick={() => onSelect(tab)}
          className={`-mb-px inline-flex items-center gap-1.5 border-b-2 px-3 py-2 text-sm font-medium ${
            tab === active ? 'border-brand-600 text-brand-700' : 'border-transparent text-slate-500 hover:text-slate-800'
          }`}
        >
          {tab}
          {tab === 'POA&M' && openCount > 0 && (
            <span className="rounded-full bg-red-600 px-1.5 py-0.5 text-[10px] leading-none font-semibold text-white" data-testid="open-controls-badge">
              {openCount}
            </span>
          )}
        </button>
      ))}
    </div>
  );
}
