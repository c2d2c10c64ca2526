// The demo's compliance page with 110 controls, opened in the running app and timed to the list painted,
// beside a static HTML table of the same 110 rows opened in the same headless Chromium; also the demo opened
// straight at the page, and the opening of one control card. Prints medians and ratios; gates nothing.
// Run through run.sh.
//
// The goal is read on the page's opening in the app: opened straight from the address, the figure also holds
// the demo's whole start, which bench/demo-start compares with a minimal React page; that page alone takes
// nearly twice the static table's time, so no React page could be within twice of it that way.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { installControls110 } from './controls110.mjs';
import { timeReadinessInBrowser } from './readiness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const web = join(root, 'web');
const rounds = Number(process.argv[2] ?? 15);
const requireFromWeb = createRequire(join(web, 'package.json'));
const playwright = await import(pathToFileURL(requireFromWeb.resolve('@playwright/test')).href);
const chromium = playwright.chromium ?? playwright.default.chromium;

const CONTROLS = 110;
const DEMO = '/demo/index.html?demo=1';
const ROW = '[data-family] [data-control]';
const CARD = 'AC.L2-3.1.1';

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

// In the page: once `count` elements match, the time (ms since navigation) of the frame after they were
// painted is kept in window.__painted.
function recordPaint({ selector, count }) {
  const check = () => {
    if (document.querySelectorAll(selector).length >= count) {
      requestAnimationFrame(() => setTimeout(() => (window.__painted = performance.now())));
      return;
    }
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
}

async function demoPage(browser, origin, path) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  await context.addInitScript(() => localStorage.setItem('rizovor.sidebarTour.completed', '1'));
  await context.addInitScript(installControls110);
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error(`page error: ${e.message}`));
  await page.goto(`${origin}${DEMO}${path === '/' ? '' : `#${path}`}`);
  return { context, page };
}

// Cold: the demo opened straight at the compliance page, to all 110 rows painted.
async function timeDemoCold(browser, origin) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  await context.addInitScript(() => localStorage.setItem('rizovor.sidebarTour.completed', '1'));
  await context.addInitScript(installControls110);
  await context.addInitScript(recordPaint, { selector: ROW, count: CONTROLS });
  const page = await context.newPage();
  await page.goto(`${origin}${DEMO}#/compliance`);
  const painted = await (await page.waitForFunction(() => window.__painted, null, { timeout: 60_000 })).jsonValue();
  return { context, page, painted };
}

// In the app: from the settled dashboard to the compliance list painted (its chunk not loaded yet).
async function timeDemoFromDashboard(browser, origin) {
  const { context, page } = await demoPage(browser, origin, '/');
  await page.getByRole('heading', { name: /^Welcome back/ }).waitFor();
  const ms = await page.evaluate(
    ({ selector, count }) =>
      new Promise((resolve) => {
        const start = performance.now();
        const check = () => {
          if (document.querySelectorAll(selector).length >= count) requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
          else requestAnimationFrame(check);
        };
        location.hash = '/compliance';
        requestAnimationFrame(check);
      }),
    { selector: ROW, count: CONTROLS },
  );
  await context.close();
  return ms;
}

// A click on the card's heading to its evidence list painted.
async function timeCardOpen(page) {
  return page.evaluate(
    (id) =>
      new Promise((resolve) => {
        const card = document.querySelector(`[data-family] [data-control="${id}"]`);
        const heading = [...card.querySelectorAll('button')].find((b) => b.textContent.includes(id));
        const start = performance.now();
        const check = () => {
          if (card.querySelector('[data-testid="evidence"] a')) requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
          else requestAnimationFrame(check);
        };
        heading.click();
        requestAnimationFrame(check);
      }),
    CARD,
  );
}

async function timeStatic(browser, origin) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  await context.addInitScript(recordPaint, { selector: 'tbody tr', count: CONTROLS });
  const page = await context.newPage();
  await page.goto(`${origin}/controls.html`);
  const painted = await (await page.waitForFunction(() => window.__painted)).jsonValue();
  await context.close();
  return painted;
}

const escape = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

function staticTable(controls) {
  const rows = controls
    .map((c) => `<tr><td>${escape(c.id)}</td><td>${escape(c.family)}</td><td>${escape(c.title)}</td><td>${escape(c.state?.status ?? '-')}</td></tr>`)
    .join('\n');
  return `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>110 controls</title>
<style>body{font-family:sans-serif;font-size:14px;margin:24px}table{border-collapse:collapse;width:100%}td,th{border-bottom:1px solid #ddd;padding:6px 8px;text-align:left}</style>
</head><body><h1>Controls</h1><table><thead><tr><th>ID</th><th>Family</th><th>Title</th><th>Status</th></tr></thead><tbody>
${rows}
</tbody></table></body></html>`;
}

const demoServer = await serve(join(root, 'shell', 'assets'));
const staticDir = mkdtempSync(join(tmpdir(), 'compliance-render-'));
let staticServer;
let browser;
try {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });

  // The same 110 rows the demo lists, as a static page.
  const first = await demoPage(browser, demoServer.origin, '/');
  await first.page.getByRole('heading', { name: /^Welcome back/ }).waitFor();
  const answer = await first.page.evaluate(async () => (await fetch('/api/compliance/controls')).json());
  await first.context.close();
  if (answer.controls.length !== CONTROLS) throw new Error(`the demo lists ${answer.controls.length} controls, not ${CONTROLS}`);
  writeFileSync(join(staticDir, 'controls.html'), staticTable(answer.controls));
  staticServer = await serve(staticDir);

  const cold = [];
  const warm = [];
  const card = [];
  const tables = [];
  // One warm-up each, then alternate so that both see the same machine load.
  await (await timeDemoCold(browser, demoServer.origin)).context.close();
  await timeStatic(browser, staticServer.origin);
  for (let i = 0; i < rounds; i++) {
    const run = await timeDemoCold(browser, demoServer.origin);
    cold.push(run.painted);
    card.push(await timeCardOpen(run.page));
    await run.context.close();
    tables.push(await timeStatic(browser, staticServer.origin));
    warm.push(await timeDemoFromDashboard(browser, demoServer.origin));
  }
  const c = median(cold);
  const t = median(tables);
  const w = median(warm);
  console.log(`rounds: ${rounds} (after one warm-up round each), ${CONTROLS} controls`);
  console.log(`static HTML table of the same ${CONTROLS} rows, navigation to painted: median ${t.toFixed(1)} ms`);
  console.log(`compliance page opened in the app from the settled dashboard (its chunk not loaded yet) to the ${CONTROLS} rows painted: median ${w.toFixed(1)} ms`);
  console.log(`ratio page in the app / static table: ${(w / t).toFixed(2)} (goal: at most 2)`);
  console.log(`demo opened straight at the compliance page, navigation to the ${CONTROLS} rows painted (the demo's whole start included): median ${c.toFixed(1)} ms, ratio to the static table ${(c / t).toFixed(2)}`);
  console.log(`control card ${CARD}: click to its evidence list painted: median ${median(card).toFixed(1)} ms`);
  const readiness = await timeReadinessInBrowser(browser);
  console.log(
    `readiness for ${CONTROLS} controls (score, eligibility against the POA&M, shortest path, CSV), ${readiness.runs} runs in the same browser: ` +
      `median ${readiness.median.toFixed(3)} ms (slowest batch ${readiness.max.toFixed(3)} ms per run) = ${((readiness.median / w) * 100).toFixed(3)}% of the page's open time`,
  );
} finally {
  await browser?.close();
  demoServer.child.kill();
  staticServer?.child.kill();
  rmSync(staticDir, { recursive: true, force: true });
}
