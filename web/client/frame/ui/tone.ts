// Colour families shared by chips, tiles and bars.
export type Tone = 'green' | 'yellow' | 'orange' | 'red' | 'blue' | 'purple' | 'grey';

export const chipTone: Record<Tone, string> = {
  green: 'bg-emerald-50 text-emerald-700 ring-emerald-600/20',
  yellow: 'bg-amber-50 text-amber-800 ring-amber-600/25',
  orange: 'bg-orange-50 text-orange-700 ring-orange-600/25',
  red: 'bg-red-50 text-red-700 ring-red-600/20',
  blue: 'bg-sky-50 text-sky-700 ring-sky-600/20',
  purple: 'bg-violet-50 text-violet-700 ring-violet-600/20',
  grey: 'bg-slate-100 text-slate-600 ring-slate-500/20',
};

export const barTone: Record<Tone, string> = {
  green: 'bg-emerald-500',
  yellow: 'bg-amber-400',
  orange: 'bg-orange-500',
  red: 'bg-red-500',
  blue: 'bg-sky-500',
  purple: 'bg-violet-500',
  grey: 'bg-slate-300',
};

export const accentTone: Record<Tone, string> = {
  green: 'border-t-emerald-500',
  yellow: 'border-t-amber-400',
  orange: 'border-t-orange-500',
  red: 'border-t-red-500',
  blue: 'border-t-sky-500',
  purple: 'border-t-violet-500',
  grey: 'border-t-slate-300',
};

export const textTone: Record<Tone, string> = {
  green: 'text-emerald-600',
  yellow: 'text-amber-600',
  orange: 'text-orange-600',
  red: 'text-red-600',
  blue: 'text-sky-600',
  purple: 'text-violet-600',
  grey: 'text-slate-500',
};
