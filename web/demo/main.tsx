import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../client/client.css';

// Placeholder until the client frame and the demo bootstrap land.
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <div className="min-h-screen grid place-items-center">Rizovor</div>
  </StrictMode>,
);
