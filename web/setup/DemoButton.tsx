export function DemoButton({ onOpen }: { onOpen: () => void }) {
  return (
    <button
      type="button"
      onClick={onOpen}
      className="flex w-full items-center gap-3 rounded-xl border border-white/10 bg-white/5 p-3 text-left transition-colors hover:border-white/20 hover:bg-white/10 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-blue-300"
    >
      <span
        aria-hidden="true"
        className="grid h-10 w-10 shrink-0 place-items-center rounded-lg bg-amber-400/15 text-xl text-amber-300"
      >
        {'\u2600'}
      </span>
      <span>
        <span className="block font-semibold text-white">Try the Demo</span>
        <span className="block text-sm text-slate-400">Pre-loaded with sample data. No server needed.</span>
      </span>
    </button>
  );
}
