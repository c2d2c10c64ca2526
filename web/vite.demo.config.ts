import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { fileURLToPath } from 'node:url';
import { buildDefines } from './build-settings.ts';
import { rendererAliases } from './renderer-aliases.ts';

// The compliance client with its demo bootstrap, under the page store's /demo/ folder.
// The same bundle serves as the plain client when it is opened without ?demo.
export default defineConfig({
  root: fileURLToPath(new URL('./demo', import.meta.url)),
  base: './',
  define: buildDefines,
  resolve: { alias: rendererAliases },
  plugins: [react(), tailwindcss()],
  build: {
    outDir: fileURLToPath(new URL('../shell/assets/demo', import.meta.url)),
    emptyOutDir: true,
    rollupOptions: {
      // The frame's modules do nothing on import, so a kit piece that only pages use (the table,
      // its library) goes with the pages instead of riding in the entry behind the frame's index.
      treeshake: { moduleSideEffects: (id: string) => !/[\\/]client[\\/]frame[\\/]/.test(id) },
      output: {
        codeSplitting: {
          groups: [
            // What the entry needs stays in the entry.
            { name: 'index', tags: ['$initial'], priority: 1 },
            // The demo's mock opens its files through the download helpers: they stay out of the kit below,
            // which the demo would otherwise fetch at start.
            { name: 'download', test: /[\\/]client[\\/]frame[\\/]download[\\/]/, minShareCount: 2, priority: 1 },
            // The mock refuses by the permission flags' own labels: the flag table stays out of the kit for the same reason.
            { name: 'permissions', test: /[\\/]client[\\/]frame[\\/]permissions[\\/]/, minShareCount: 2, priority: 1 },
            // The seed links to Microsoft's addresses and the demo stands in for its sign-in pages: the address
            // table and the sign-in opener stay out of the kit too.
            { name: 'links', test: /[\\/]client[\\/]frame[\\/]links[\\/]/, minShareCount: 2, priority: 1 },
            // The demo's file viewer cleans what it shows with the pages' sanitizer loader: it stays out of the kit
            // for the same reason.
            { name: 'sanitizer', test: /[\\/]client[\\/]frame[\\/]ui[\\/]sanitizer\.ts$/, minShareCount: 2, priority: 1 },
            // The icons and kit pieces that several pages share travel in one file: a page's first visit
            // fetched one small file per icon and per piece, in waves over the browser's few connections.
            { name: 'page-kit', test: /[\\/](lucide-react|client[\\/]frame)[\\/]/, minShareCount: 2 },
          ],
        },
      },
    },
  },
});
