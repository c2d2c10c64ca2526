import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';

// The baseline: the least a React page does before it shows something.
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <h1 data-ready="1">Hello</h1>
  </StrictMode>,
);
