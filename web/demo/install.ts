import { rewriteDemoAddress } from './addressRewrite';
import { DEMO_ENTRY } from './demoGlobal';
import { hasDemoParam } from './demoParam';
import { readDemoRole, storeDemoRole } from './demoRole';
import { DEMO_TOKEN } from './demoToken';
import { setFileLinkAddress, setFileOpener } from '../client/frame/download/opener';
import { setSignInOpener } from '../client/frame/links/signInPage';
import { createDemoOpener, createFileTable } from './files/demoOpener';
import { answerFileTab, demoFileAddress, fileRequestRole } from './files/fileTab';
import { accessRefusal } from './mock/access';
import { createInterceptor } from './mock/interceptor';
import { answerAdminConsent } from './mock/domains/pim';
import { createDemoServer } from './mock/server';
import { installRuntimeErrorScreens } from './runtimeErrors';
import { buildSeed } from './seed';
import { demoUser, type DemoRole } from './seed/users';
import { createSignInStandIn } from './signIn/signInStandIn';

// Built once per page load: every seed time is relative to this moment.
const seed = buildSeed(Date.now());
const server = createDemoServer(seed);
const files = createFileTable(server.context);
// A file is the server's answer to a read of its address: what the role may not read, it may not open.
const fileRefusal = (role: DemoRole) => (path: string) => accessRefusal('GET', `/api${path}`, demoUser(server.state.users, role));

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
  const role = () => readDemoRole(win.sessionStorage);
  setFileOpener(
    createDemoOpener(files, { doc: win.document, refuse: (path) => fileRefusal(role())(path), createUrl: (blob) => URL.createObjectURL(blob) }),
  );
  setFileLinkAddress((file) => demoFileAddress(file, role()));
  setSignInOpener(createSignInStandIn({ doc: win.document, answerConsent: (accepted) => answerAdminConsent(server.context, accepted) }));
  return true;
}

/** Answers a demo address that asks for a file (a file link opened in a new tab); true when it did. */
export function answerFileAddress(win: Window = window): boolean {
  if (!inDemoMode(win)) return false;
  const role = fileRequestRole(win.location.search) ?? readDemoRole(win.sessionStorage);
  return answerFileTab(files, {
    doc: win.document,
    refuse: fileRefusal(role),
    location: win.location,
    createUrl: (blob) => URL.createObjectURL(blob),
  });
}
