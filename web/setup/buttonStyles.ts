// Button looks shared by the card and the update panel.
export const primaryButton =
  'inline-flex items-center justify-center rounded-lg bg-linear-to-r from-blue-500 to-indigo-500 px-4 py-2 text-sm font-semibold text-white shadow-lg shadow-indigo-950/50 hover:from-blue-400 hover:to-indigo-400 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-blue-300 disabled:cursor-not-allowed disabled:opacity-50 disabled:hover:from-blue-500 disabled:hover:to-indigo-500';

export const linkButton =
  'text-sm font-medium text-blue-300 underline-offset-2 hover:underline focus-visible:underline focus-visible:outline-none disabled:cursor-not-allowed disabled:text-slate-500 disabled:no-underline';
