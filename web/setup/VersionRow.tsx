import { linkButton } from './buttonStyles';
import type { UpdateController } from './update/controller';
import { useUpdateSnapshot } from './update/useUpdates';

export function VersionRow({ appVersion, controller }: { appVersion: string; controller: UpdateController }) {
  const { state } = useUpdateSnapshot(controller);
  if (appVersion === '') return null;
  const busy = state === 'checking' || state === 'downloading';
  return (
    <div className="mt-6 flex items-center justify-between border-t border-white/5 pt-4 text-xs text-slate-500">
      <span>{`Rizovor Desktop v${appVersion}`}</span>
      <button
        type="button"
        className={`${linkButton} text-xs`}
        disabled={busy}
        onClick={() => void controller.checkForUpdates(true)}
      >
        {state === 'checking' ? 'Checking...' : 'Check for updates'}
      </button>
    </div>
  );
}
