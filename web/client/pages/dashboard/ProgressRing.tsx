// A circle filled clockwise to `fraction`, with `label` in its centre.
export function ProgressRing({ fraction, label }: { fraction: number; label: string }) {
  const radius = 34;
  const circumference = 2 * Math.PI * radius;
  return (
    <div className="relative h-20 w-20 shrink-0" role="img" aria-label={`${label} complete`}>
      <svg viewBox="0 0 80 80" className="h-20 w-20 -rotate-90">
        <circle cx="40" cy="40" r={radius} fill="none" strokeWidth="8" className="stroke-slate-200" />
        <circle
          cx="40"
          cy="40"
          r={radius}
          fill="none"
          strokeWidth="8"
          strokeLinecap="round"
          className="stroke-brand-600"
          strokeDasharray={circumference}
          strokeDashoffset={circumference * (1 - fraction)}
          data-testid="ring-fill"
        />
      </svg>
      <span className="absolute inset-0 flex items-center justify-center text-lg font-semibold text-slate-900">{label}</span>
    </div>
  );
}
