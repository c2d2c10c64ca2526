import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './client.css';

// Renders the compliance client into `root`. Placeholder until the client frame lands.
export function startClient(root: HTMLElement): void {
  createRoot(root).render(
    <StrictMode>
      <div className="min-h-screen grid place-items-center">Rizovor</div>
    </StrictMode>,
  );
}
