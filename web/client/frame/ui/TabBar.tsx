import type { ReactNode } from 'react';

export interface TabBarProps<T extends string> {
  tabs: readonly T[];
  active: T;
  onSelect: (tab: T) => void;
  /** What a tab shows; the key itself by default. */
  renderTab?: (tab: T) => ReactNode;
  label?: string;
  dataTour?: string;
  className?: string;
}

// Underlined tabs over a page section.
export function TabBar<T extends string>({ tabs, active, onSelect, renderTab = (tab) => tab, label, dataTour, className = '' }: TabBarProps<T>) {
  return (
    <div role="tablist" aria-label={label} data-tour={dataTour} className={`flex flex-wrap gap-1 border-b border-slate-200 ${className}`}>
      {tabs.map((tab) => (
        <button
          key={tab}
          type="button"
          role="tab"
          aria-selected={tab === active}
          onClick={() => onSelect(tab)}
          className={`-mb-px inline-flex items-center gap-1.5 border-b-2 px-4 py-2 text-sm font-medium ${
            tab === active ? 'border-brand-600 text-brand-700' : 'border-transparent text-slate-500 hover:text-slate-800'
          }`}
        >
          {renderTab(tab)}
        </button>
      ))}
    </div>
  );
}
