// Times the demo's start against a minimal React page, both served locally and loaded in headless
// Chromium, and prints the sizes of the client's entry, of each page chunk and of the demo's own chunks.
// Run through run.sh.
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { describeBundle, printBundle } from '../lib/bundle.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const web = join(root, 'web');
const assets = join(root, 'shell', 'assets');
const rounds = Number(process.argv[2] ?? 15);
const requireFromWeb = createRequire(join(web, 'package.json'));
const importFromWeb = (name) => import(pathToFileURL(requireFromWeb.resolve(name)).href);

const playwright = await importFromWeb('@playwright/test');
const chromium = playwright.chromium ?? playwright.default.chromium;
const { build } = await importFromWeb('vite');
const react = (await importFromWeb('@vitejs/plugin-react')).default;

// The pages live outside web/, so React is taken from web's packages.
const buildPage = (folder, outDir) =>
  build({
    root: join(here, folder),
    base: './',
    logLevel: 'error',
    plugins: [react()],
    resolve: { alias: [{ find: /^(react|react-dom)(\/.*)?$/, replacement: `${join(web, 'node_modules')}/$1$2` }] },
    build: { outDir, emptyOutDir: true },
  });
const minimalOut = mkdtempSync(join(tmpdir(), 'demo-start-minimal-'));
await buildPage('minimal', minimalOut);
// The same connect page, with the least React page in the demo's place: the click, the connect page's
// unload and the navigation that the demo's figure holds and a page opened straight does not.
const floorAssets = mkdtempSync(join(tmpdir(), 'demo-start-floor-'));
cpSync(assets, floorAssets, { recursive: true });
await buildPage('floor', join(floorAssets, 'demo'));

// Serves a folder on a free port; resolves to the server process and its origin.
function serve(folder) {
  const child = spawn(process.execPath, [join(web, 'e2e', 'support', 'serve-static.mjs'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    child.once('exit', (code) => reject(new Error(`static server exited with ${code}`)));
    child.stdout.once('data', (line) => resolve({ child, origin: /http:\/\/[\d.:]+/.exec(String(line))[0] }));
  });
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The dashboard counts as rendered once the client beside the banner shows content that is not a loading text.
async function dashboardRendered(page) {
  await page.waitForFunction(() => {
    const client = document.querySelector('#root > :nth-child(2)');
    const text = client?.textContent?.trim() ?? '';
    return document.querySelector('[aria-label="Demo mode"]') && text !== '' && !/Loading/i.test(text);
  });
}

// A first-run shell: the connect page's bridge requests get "no server stored" and empty acknowledgements.
function firstRunBridge() {
  document.addEventListener('rizovor-bridge-request', (event) => {
    const request = JSON.parse(event.detail);
    const value = request.kind === 'version' ? '1.0.42' : request.command === 'get_server_config' ? { serverUrl: null } : null;
    document.dispatchEvent(new CustomEvent('rizovor-bridge-reply', { detail: JSON.stringify({ id: request.id, ok: true, value }) }));
  });
}

async function timeDemo(browser, origin) {
  const context = await browser.newContext();
  await context.addInitScript(firstRunBridge);
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  const button = page.getByRole('button', { name: /Try the Demo/ });
  const viaButton = await button.waitFor({ timeout: 5000 }).then(
    () => true,
    () => false,
  );
  const start = performance.now();
  if (viaButton) await button.click();
  else await page.goto(`${origin}/demo/index.html?demo=1`);
  await dashboardRendered(page);
  const ms = performance.now() - start;
  await context.close();
  return { ms, viaButton };
}

async function timeMinimal(browser, origin) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const start = performance.now();
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector('[data-ready]');
  const ms = performance.now() - start;
  await context.close();
  return ms;
}

const demoServer = await serve(assets);
const minimalServer = await serve(minimalOut);
const floorServer = await serve(floorAssets);
let browser;
try {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
  const demo = [];
  const minimal = [];
  const floor = [];
  let viaButton = false;
  await timeDemo(browser, demoServer.origin);
  await timeMinimal(browser, minimalServer.origin);
  await timeDemo(browser, floorServer.origin);
  for (let i = 0; i < rounds; i++) {
    const run = await timeDemo(browser, demoServer.origin);
    demo.push(run.ms);
    viaButton = run.viaButton;
    minimal.push(await timeMinimal(browser, minimalServer.origin));
    floor.push((await timeDemo(browser, floorServer.origin)).ms);
  }
  const demoMedian = median(demo);
  const minimalMedian = median(minimal);
  const floorMedian = median(floor);
  console.log(`rounds: ${rounds} (after one warm-up round each)`);
  console.log(`demo start, ${viaButton ? '"Try the Demo" click' : 'demo entry (no "Try the Demo" button on the connect page)'} to dashboard: median ${demoMedian.toFixed(1)} ms`);
  console.log(`minimal React page, navigation to first render: median ${minimalMedian.toFixed(1)} ms`);
  console.log(`ratio demo / minimal: ${(demoMedian / minimalMedian).toFixed(2)} (goal: at most 1.3)`);
  console.log(
    `for reference, the least React page in the demo's place, "Try the Demo" click to its first render: median ${floorMedian.toFixed(1)} ms, ` +
      `ratio to the minimal page ${(floorMedian / minimalMedian).toFixed(2)}`,
  );
  printBundle('demo', describeBundle(join(assets, 'demo')));
  printBundle('minimal page', describeBundle(minimalOut));
} finally {
  await browser?.close();
  demoServer.child.kill();
  minimalServer.child.kill();
  floorServer.child.kill();
  rmSync(minimalOut, { recursive: true, force: true });
  rmSync(floorAssets, { recursive: true, force: true });
}
