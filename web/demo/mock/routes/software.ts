import type { DemoSeed } from '../../seed';
import { scriptRunStatus } from '../../seed/software';
import { get, post, segment } from '../route';

export function softwareRoutes(seed: DemoSeed, randomScriptId: () => string) {
  return [
    get('/api/software/detected', () => ({ tracked: seed.seedTrackedApps, prohibited: seed.seedProhibitedApps })),
    get('/api/software/detected/[^/]+/devices', () => seed.seedDevices.slice(0, 5)),
    get('/api/software/device-count', () => ({ count: seed.seedDevices.length })),
    get('/api/software/groups', () => seed.seedGroups),
    get('/api/software/managed-devices', () => seed.seedDevices),
    get('/api/software/exclusions', () => []),
    get('/api/software/scripts/([^/]+)/status', ({ params }) => scriptRunStatus(seed.clock, seed.seedDevices, segment(params[0]))),
    get('/api/software/scripts.*', () => seed.seedScripts),
    post('/api/software/.*', () => ({ ok: true, demo: true, scriptId: randomScriptId() })),
  ];
}
