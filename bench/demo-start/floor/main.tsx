import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';

// Stands in for the demo behind "Try the Demo": what the timing waits for (the banner and some content
// beside it), drawn by React and nothing else. The timing of this page is the least the demo's can be.
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <div aria-label="Demo mode">Demo</div>
    <main>Dashboard</main>
  </StrictMode>,
);
