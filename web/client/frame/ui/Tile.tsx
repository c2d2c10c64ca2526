import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { accentTone, barTone, textTone, type Tone } from './tone';

export interface TileProps {
  label: ReactNode;
  value: ReactNode;
  hint?: ReactNode;
  tone?: Tone;
  icon?: LucideIcon;
  // 0..100; draws a bar under the value.
  percent?: number;
  onClick?: () => void;
  title?: string;
}

export function Tile({ label, value, hint, tone = 'grey', icon: Icon, percent, onClick, title }: TileProps) {
  const body = (
    <>
      <div className="flex items-center justify-between gap-2 text-xs font-medium tracking-wide text-slate-500 uppercase">
        <span>{label}</span>
        {Icon && <Icon size={16} className={textTone[tone]} aria-hidden />}
      </div>
      <div className="mt-2 text-2xl font-semibold text-slate-900 tabular-nums">{value}</div>
      {percent !== undefined && (
        <div className="mt-2 h-1.5 overflow-hidden rounded-full bg-slate-100">
          <div className={`h-full rounded-full ${barTone[tone]}`} style={{ width: `${Math.max(0, Math.min(100, percent))}%` }} />
        </div>
      )}
      {hint !== undefined && <div className="mt-1 text-xs text-slate-500">{hint}</div>}
    </>
  );
  const frame = `card border-t-4 p-4 text-left ${accentTone[tone]}`;
  if (onClick) {
    return (
      <button type="button" title={title} onClick={onClick} className={`${frame} flex flex-col transition hover:shadow-md`}>
        {body}
      </button>
    );
  }
  return (
    <div title={title} className={frame}>
      {body}
    </div>
  );
}

const columnClass = { 2: 'sm:grid-cols-2', 3: 'sm:grid-cols-3', 4: 'sm:grid-cols-2 lg:grid-cols-4', 5: 'sm:grid-cols-3 xl:grid-cols-5' };

export function Tiles({ columns = 4, children }: { columns?: 2 | 3 | 4 | 5; children: ReactNode }) {
  return <div className={`grid grid-cols-1 gap-4 ${columnClass[columns]}`}>{children}</div>;
}
