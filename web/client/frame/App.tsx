import { BrowserRouter, HashRouter } from 'react-router-dom';
import { publishAppConfig } from './appConfig';
import { AppRoutes } from './routes/AppRoutes';
import { usesHashRouter } from './routes/routerMode';
import { SessionProvider } from './session/SessionContext';
import { TourProvider } from './tour/TourContext';

// The application root: session, router, tour controller, routes.
export function App() {
  publishAppConfig();
  const Router = usesHashRouter() ? HashRouter : BrowserRouter;
  return (
    <SessionProvider>
      {/* A page shows its own loading state, so a route change has nothing to hold back: rendered at once, its
          chunk is asked for sooner than from a deferred render. */}
      <Router useTransitions={false}>
        <TourProvider>
          <AppRoutes />
        </TourProvider>
      </Router>
    </SessionProvider>
  );
}
