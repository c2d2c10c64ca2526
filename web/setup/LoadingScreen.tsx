export function LoadingScreen() {
  return (
    <main className="flex min-h-screen flex-col items-center justify-center gap-4 text-slate-300">
      <span
        aria-hidden="true"
        className="h-10 w-10 animate-spin rounded-full border-4 border-white/10 border-t-blue-400"
      />
      <p role="status">Starting Rizovor...</p>
    </main>
  );
}
