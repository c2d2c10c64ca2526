import type { DownloadProgress } from './controller';
import { formatBytes } from './formatBytes';

export function DownloadProgressBar({ progress }: { progress: DownloadProgress }) {
  const { receivedBytes, totalBytes } = progress;
  const percent = totalBytes ? Math.min(100, Math.floor((receivedBytes * 100) / totalBytes)) : null;
  const label =
    percent !== null
      ? `${percent}% (${formatBytes(receivedBytes)} of ${formatBytes(totalBytes!)})`
      : `${formatBytes(receivedBytes)} downloaded`;
  return (
    <div className="mt-2">
      <div
        role="progressbar"
        aria-label="Update download"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={percent ?? undefined}
        aria-valuetext={label}
        className="h-1.5 w-full overflow-hidden rounded-full bg-white/10"
      >
        {percent !== null ? (
          <div className="h-full rounded-full bg-blue-400 transition-[width]" style={{ width: `${percent}%` }} />
        ) : (
          <div className="h-full w-1/3 animate-pulse rounded-full bg-blue-400/70" />
        )}
      </div>
      <p className="mt-1 text-xs text-blue-200/80">{label}</p>
    </div>
  );
}
