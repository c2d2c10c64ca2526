import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { fileURLToPath } from 'node:url';
import { buildDefines } from './build-settings.ts';
import { rendererAliases } from './renderer-aliases.ts';

// The connect page: the page store's root document.
export default defineConfig({
  root: fileURLToPath(new URL('./setup', import.meta.url)),
  base: './',
  define: buildDefines,
  resolve: { alias: rendererAliases },
  plugins: [react(), tailwindcss()],
  build: {
    outDir: fileURLToPath(new URL('../shell/assets', import.meta.url)),
    emptyOutDir: true,
  },
});
