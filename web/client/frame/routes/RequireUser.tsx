import { Navigate, Outlet } from 'react-router-dom';
import { useSession } from '../session/SessionContext';

// The guarded area: a loading screen while the session starts, the login page without a user.
export function RequireUser() {
  const { user, loading } = useSession();
  if (loading) {
    return <div className="grid h-full place-items-center bg-sidebar text-sm text-sidebar-text">Loading...</div>;
  }
  if (!user) return <Navigate to="/login" replace />;
  return <Outlet />;
}
