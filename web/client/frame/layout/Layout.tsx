import { Outlet } from 'react-router-dom';
import { useAppConfig } from '../appConfig';
import { useWelcomeTour } from '../tour/useWelcomeTour';
import { LiveRegion } from './LiveRegion';
import { Sidebar } from './Sidebar';
import { MAIN_ID, SkipLink } from './SkipLink';
import { useFocusKeeper } from './useFocusKeeper';

export function Layout() {
  useWelcomeTour();
  useFocusKeeper(useAppConfig().appName || 'Rizovor');
  return (
    <div className="flex h-full flex-col md:flex-row">
      <SkipLink />
      <Sidebar />
      <main id={MAIN_ID} tabIndex={-1} className="min-h-0 min-w-0 flex-1 overflow-y-auto outline-none md:h-full">
        <div className="mx-auto max-w-7xl px-6 py-6 lg:px-8">
          <Outlet />
        </div>
      </main>
      <LiveRegion />
    </div>
  );
}
