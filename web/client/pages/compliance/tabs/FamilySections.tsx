import { ChevronDown, ChevronRight } from 'lucide-react';
import { ControlCard } from '../card/ControlCard';
import type { FamilySection } from '../model/controlFilter';

export interface FamilySectionsProps {
  sections: FamilySection[];
  closed: ReadonlySet<string>;
  onToggleSection: (code: string) => void;
  expandedId: string | null;
  onToggleCard: (id: string) => void;
  onChange: () => void;
}

// A closed card's height with the gap below it, for the space a family's cards hold before they are drawn.
const CARD_HEIGHT = 52;

// The browser styles, lays out and paints a family's cards only once they near the screen: the page opens
// with 110 of them, most far below the fold. The cards stay in the page for search, the keyboard and
// assistive technology; nothing inside a card reaches outside it.
const offscreenSkipped = (cards: number) => ({ contentVisibility: 'auto', containIntrinsicSize: `auto ${cards * CARD_HEIGHT}px` }) as const;

export function FamilySections({ sections, closed, onToggleSection, expandedId, onToggleCard, onChange }: FamilySectionsProps) {
  if (sections.length === 0) {
    return <div className="card p-6 text-center text-sm text-slate-500">No controls match your filter.</div>;
  }
  return (
    <div className="space-y-3">
      {sections.map((section, index) => {
        const open = !closed.has(section.code);
        return (
          <section key={section.code} className="card overflow-hidden" data-tour={index === 0 ? 'compliance-card-first' : undefined} data-family={section.code}>
            <button
              type="button"
              aria-expanded={open}
              onClick={() => onToggleSection(section.code)}
              className="flex w-full items-center gap-3 bg-slate-50 px-4 py-2.5 text-left hover:bg-slate-100"
            >
              {open ? <ChevronDown size={16} aria-hidden /> : <ChevronRight size={16} aria-hidden />}
              <span className="font-mono text-xs font-semibold text-brand-700">{section.code}</span>
              <span className="flex-1 text-sm font-medium text-slate-800">{section.name}</span>
              <span className="text-xs text-slate-500 tabular-nums">
                {section.complete}/{section.controls.length}
              </span>
              <span className="h-1.5 w-20 overflow-hidden rounded-full bg-slate-200" aria-hidden>
                <span className="block h-full rounded-full bg-emerald-500" style={{ width: `${section.percent}%` }} />
              </span>
            </button>
            {open && (
              <div className="space-y-2 p-3" style={offscreenSkipped(section.controls.length)}>
                {section.controls.map((control) => (
                  <ControlCard
                    key={control.id}
                    control={control}
                    expanded={expandedId === control.id}
                    onToggle={onToggleCard}
                    onChange={onChange}
                  />
                ))}
              </div>
            )}
          </section>
        );
      })}
    </div>
  );
}
