import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { chipTone, type Tone } from './tone';

export interface ChipStyle {
  label: string;
  tone: Tone;
}

// A value -> label/colour table, with the style for values the table does not name.
export type ChipVocabulary = { styles: Record<string, ChipStyle>; fallback: ChipStyle };

export function chipFor(vocabulary: ChipVocabulary, value: string | null | undefined): ChipStyle {
  return (value != null && vocabulary.styles[value]) || vocabulary.fallback;
}

export function StatusChip({ tone, icon: Icon, children, title }: { tone: Tone; icon?: LucideIcon; children: ReactNode; title?: string }) {
  return (
    <span
      title={title}
      className={`inline-flex items-center gap-1 rounded-full px-2 py-0.5 text-xs font-medium whitespace-nowrap ring-1 ring-inset ${chipTone[tone]}`}
    >
      {Icon && <Icon size={12} aria-hidden />}
      {children}
    </span>
  );
}

// A chip for `value` looked up in `vocabulary`.
export function VocabularyChip({ vocabulary, value }: { vocabulary: ChipVocabulary; value: string | null | undefined }) {
  const style = chipFor(vocabulary, value);
  return <StatusChip tone={style.tone}>{style.label}</StatusChip>;
}

export function StatusChips({ children }: { children: ReactNode }) {
  return <span className="inline-flex flex-wrap items-center gap-1">{children}</span>;
}
