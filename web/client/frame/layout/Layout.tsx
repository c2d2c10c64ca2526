import { Outlet } from 'react-router-dom';
import { useWelcomeTour } from '../tour/useWelcomeTour';
import { Sidebar } from './Sidebar';

export function Layout() {
  useWelcomeTour();
  return (
    <div className="flex h-full">
      <Sidebar />
      <main className="h-full min-w-0 flex-1 overflow-y-auto">
        <div className="mx-auto max-w-7xl px-6 py-6 lg:px-8">
          <Outlet />
        </div>
      </main>
    </div>
  );
}
