// Keep first: it starts the demo's chunks before the other imports are evaluated.
import { loadBanner, loadMock } from './demoChunks';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { preloadPageAt, startRoute } from '../client/frame/routes/preloadPage';
import { startClient } from '../client/start';
import { runBootstrap } from './bootstrap';

// The landing page's chunk loads beside the demo's own, not after it.
preloadPageAt(startRoute(window.location));

void runBootstrap({
  doc: document,
  search: window.location.search,
  loadMock,
  loadBanner,
  renderBanner: (host, Banner) =>
    createRoot(host).render(
      <StrictMode>
        <Banner />
      </StrictMode>,
    ),
  startClient,
});
