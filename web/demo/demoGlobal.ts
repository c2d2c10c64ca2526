export type DemoRoleName = 'admin' | 'standard';

/** The demo object that `installDemoMode` publishes on the window. */
export interface DemoGlobal {
  isDemo: true;
  role: DemoRoleName;
  setRole(role: string): void;
}

declare global {
  interface Window {
    __DEMO__?: DemoGlobal;
  }
}

/** Where a role change reloads the demo: a full load, so client, mock and seed all start again. */
export const DEMO_ENTRY = '/demo/index.html?demo=1';
