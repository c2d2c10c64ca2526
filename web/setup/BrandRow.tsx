import shieldUrl from '../shared/shield.svg';

export function BrandRow() {
  return (
    <div className="mb-6 flex items-center gap-3">
      <img src={shieldUrl} alt="" width={44} height={44} className="h-11 w-11" />
      <div>
        <h1 className="text-2xl leading-tight font-semibold text-white">Rizovor</h1>
        <p className="text-[11px] font-medium tracking-[0.18em] text-slate-400 uppercase">Compliance, fielded</p>
      </div>
    </div>
  );
}
