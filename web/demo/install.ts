import { rewriteDemoAddress } from './addressRewrite';
import { DEMO_ENTRY } from './demoGlobal';
import { hasDemoParam } from './demoParam';
import { readDemoRole, storeDemoRole } from './demoRole';
import { DEMO_TOKEN } from './demoToken';
import { setFileLinkAddress, setFileOpener } from '../client/frame/download/opener';
import { setSignInOpener } from '../client/frame/links/signInPage';
import { createDemoOpener, createFileTable } from './files/demoOpener';
import { answerFileTab, demoFileAddress } from './files/fileTab';
import { createInterceptor } from './mock/interceptor';
import { answerAdminConsent } from './mock/domains/pim';
import { createDemoServer } from './mock/server';
import { installRuntimeErrorScreens } from './runtimeErrors';
import { buildSeed } from './seed';
import { createSignInStandIn } from './signIn/signInStandIn';

// Built once per page load: every seed time is relative to this moment.
const seed = buildSeed(Date.now());
const server = createDemoServer(seed);
const files = createFileTable(server.context);

function inDemoMode(win: Window): boolean {
  try {
    return hasDemoParam(win.location.search);
  } catch {
    return false;
  }
}

/** Switches the page into the offline demo; false when the address does not ask for it. */
export function installDemoMode(win: Window = window): boolean {
  if (!inDemoMode(win)) return false;
  installRuntimeErrorScreens(win);
  rewriteDemoAddress(win.location, win.history);
  if (!win.localStorage.getItem('token')) win.localStorage.setItem('token', DEMO_TOKEN);

  win.__DEMO__ = {
    isDemo: true,
    role: readDemoRole(win.sessionStorage),
    setRole(role: string) {
      storeDemoRole(win.sessionStorage, role);
      win.location.assign(DEMO_ENTRY);
    },
  };

  const realFetch = win.fetch.bind(win);
  win.fetch = createInterceptor({
    table: server.table,
    realFetch,
    readRole: () => readDemoRole(win.sessionStorage),
    base: () => (win.location.origin && win.location.origin !== 'null' ? win.location.origin : win.location.href),
  });
  setFileOpener(createDemoOpener(files, { doc: win.document, createUrl: (blob) => URL.createObjectURL(blob) }));
  setFileLinkAddress(demoFileAddress);
  setSignInOpener(createSignInStandIn({ doc: win.document, answerConsent: (accepted) => answerAdminConsent(server.context, accepted) }));
  return true;
}

/** Answers a demo address that asks for a file (a file link opened in a new tab); true when it did. */
export function answerFileAddress(win: Window = window): boolean {
  if (!inDemoMode(win)) return false;
  return answerFileTab(files, { doc: win.document, location: win.location, createUrl: (blob) => URL.createObjectURL(blob) });
}
