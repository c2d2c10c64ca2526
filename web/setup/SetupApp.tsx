import { useEffect, useState } from 'react';
import { getVersion, listen } from '../bridge/client';
import { bridgeEvents } from '../bridge/events';
import { FirstRunCard } from './FirstRunCard';
import { LoadingScreen } from './LoadingScreen';
import { navigateTo } from './navigation';
import { shellCommands } from './shellCommands';
import { configuredServerAddress, storedServerUrl } from './startup';
import { UpdateController } from './update/controller';

interface Props {
  navigate?: (url: string) => void;
  createUpdates?: () => UpdateController;
}

const newUpdateController = () => new UpdateController();

export function SetupApp({ navigate = navigateTo, createUpdates = newUpdateController }: Props) {
  const [phase, setPhase] = useState<'loading' | 'first_run'>('loading');
  const [appVersion, setAppVersion] = useState('');
  const [updates] = useState(createUpdates);

  useEffect(() => {
    let mounted = true;
    async function start() {
      try {
        const version = await getVersion();
        if (!mounted) return;
        setAppVersion(version);
        updates.setAppVersion(version);
      } catch {
        // No version row and no version on the redirect.
      }
      let stored: string | null = null;
      try {
        stored = storedServerUrl(await shellCommands.getServerConfig());
      } catch (error) {
        console.warn('get_server_config failed', error);
      }
      if (!mounted) return;
      if (stored !== null) {
        let version = '';
        try {
          version = await getVersion();
        } catch {
          // Redirect without a version.
        }
        if (mounted) navigate(configuredServerAddress(stored, version));
        return;
      }
      setPhase('first_run');
      updates.scheduleAutomaticCheck();
    }
    void start();
    return () => {
      mounted = false;
      updates.stop();
    };
  }, [navigate, updates]);

  useEffect(() => {
    let mounted = true;
    let unlisten: (() => void) | null = null;
    listen(bridgeEvents.manualUpdateCheck, () => void updates.checkForUpdates(true)).then(
      (stop) => {
        if (mounted) unlisten = stop;
        else stop();
      },
      () => undefined,
    );
    return () => {
      mounted = false;
      unlisten?.();
    };
  }, [updates]);

  if (phase === 'loading') return <LoadingScreen />;
  return <FirstRunCard appVersion={appVersion} updates={updates} navigate={navigate} />;
}
