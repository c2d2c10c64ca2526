import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App } from './frame/App';
import { startSessionRequest } from './frame/session/SessionContext';
import { preloadPageAt, startRoute } from './frame/routes/preloadPage';
import { rememberDesktopVersion } from './pages/about/desktopVersion';
import './client.css';

// Renders the compliance client into `root`.
export function startClient(root: HTMLElement): void {
  rememberDesktopVersion(window.location.search);
  preloadPageAt(startRoute(window.location));
  startSessionRequest();
  createRoot(root).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}
