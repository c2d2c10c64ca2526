import type { ComponentType } from 'react';
import { hasDemoParam } from './demoParam';
import { showBootstrapError } from './errorBlock';

export interface BootstrapDeps {
  doc: Document;
  search: string;
  loadMock: () => Promise<{ installDemoMode: () => boolean; answerFileAddress?: () => boolean }>;
  loadBanner: () => Promise<{ default: ComponentType }>;
  renderBanner: (host: HTMLElement, banner: ComponentType) => void;
  startClient: (root: HTMLElement) => void;
}

// A host that takes no box of its own, so its content lays out as a child of `root`.
function transparentHost(doc: Document): HTMLElement {
  const host = doc.createElement('div');
  host.style.display = 'contents';
  return host;
}

// The client fills the height the banner leaves, so its layout starts below the banner instead of under it.
function clientBox(doc: Document): HTMLElement {
  const host = doc.createElement('div');
  Object.assign(host.style, { flex: '1 1 0%', minHeight: '0' });
  return host;
}

async function bootstrap(deps: BootstrapDeps): Promise<void> {
  let banner: ComponentType | null = null;
  if (hasDemoParam(deps.search)) {
    // Fetched beside the mock rather than after it; a failure is reported only if the banner is wanted.
    const bannerLoad = deps.loadBanner().then(
      (module) => ({ module }),
      (error: unknown) => ({ error }),
    );
    let isDemo: boolean;
    try {
      const mock = await deps.loadMock();
      // A file link opened in a tab of its own: the page is the file, and no client starts.
      if (mock.answerFileAddress?.()) return;
      isDemo = mock.installDemoMode();
    } catch (error) {
      console.error('Demo bootstrap error:', error);
      showBootstrapError(deps.doc, 'Demo bootstrap error: ', error);
      return;
    }
    if (isDemo) {
      const loaded = await bannerLoad;
      if ('module' in loaded) banner = loaded.module.default;
      else console.warn('Banner load failed', loaded.error);
    }
  }

  const root = deps.doc.getElementById('root');
  if (!root) throw new Error('The page has no element with id "root".');
  if (!banner) {
    deps.startClient(root);
    return;
  }
  const bannerHost = transparentHost(deps.doc);
  const clientHost = clientBox(deps.doc);
  Object.assign(root.style, { display: 'flex', flexDirection: 'column' });
  root.replaceChildren(bannerHost, clientHost);
  deps.renderBanner(bannerHost, banner);
  deps.startClient(clientHost);
}

/** The client's entry: installs the demo first when the address asks for it, then starts the client. */
export function runBootstrap(deps: BootstrapDeps): Promise<void> {
  return bootstrap(deps).catch((error: unknown) => showBootstrapError(deps.doc, 'Bootstrap error: ', error));
}
