import { Navigate, Route, Routes } from 'react-router-dom';
import { Layout } from '../layout/Layout';
import { useSession } from '../session/SessionContext';
import { NoAccess } from './NoAccess';
import { mayOpenPage } from './pageAccess';
import { pageRegistry, type RegisteredPage } from './pageRegistry';
import { lazyPage } from './lazyPage';
import { RequireUser } from './RequireUser';

// A start with a stored session never draws the sign-in page, so its code stays out of the entry.
const LoginRoute = lazyPage(() => import('../login/LoginRoute'), 'LoginRoute');

// A page reached by its address shows the frame's no-access state to a user its link is hidden from.
function GatedPage({ path, page: Page }: Pick<RegisteredPage, 'path' | 'page'>) {
  const { user } = useSession();
  return user && mayOpenPage(path, user) ? <Page /> : <NoAccess />;
}

export function AppRoutes() {
  return (
    <Routes>
      <Route path="/login" element={<LoginRoute />} />
      <Route element={<RequireUser />}>
        <Route element={<Layout />}>
          {pageRegistry.map(({ path, page }) => (
            // The route's pattern names the page on screen, for the browser tests to know it is up.
            <Route
              key={path}
              path={path}
              element={
                <div data-route={path}>
                  <GatedPage path={path} page={page} />
                </div>
              }
            />
          ))}
          <Route path="*" element={<Navigate to="/" replace />} />
        </Route>
      </Route>
    </Routes>
  );
}
