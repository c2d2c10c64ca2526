import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './setup.css';

// Placeholder until the connect page lands: the loading screen only.
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <div className="min-h-screen bg-[#0b1020] text-slate-200 grid place-items-center">Starting Rizovor...</div>
  </StrictMode>,
);
