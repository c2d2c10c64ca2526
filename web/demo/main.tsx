import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { startClient } from '../client/start';
import { runBootstrap } from './bootstrap';

void runBootstrap({
  doc: document,
  search: window.location.search,
  loadMock: () => import('./install'),
  loadBanner: () => import('./Banner'),
  renderBanner: (host, Banner) =>
    createRoot(host).render(
      <StrictMode>
        <Banner />
      </StrictMode>,
    ),
  startClient,
});
