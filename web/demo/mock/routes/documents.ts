import type { DemoSeed } from '../../seed';
import { get } from '../route';

const NO_LIBRARY = 'The demo carries no requirement library; a live server shows the assessment guidance for each control here.';

// Compliance logs and the document library.
export function documentRoutes(seed: DemoSeed) {
  return [
    get('/api/logs/types', () => seed.seedLogTypes),
    get('/api/logs.*', () => seed.seedLogEntries),
    get('/api/docs/policies', () => seed.seedPolicies),
    get('/api/docs/procedures', () => seed.seedProcedures),
    get('/api/docs/artifacts', () => seed.seedArtifacts),
    get('/api/docs/requirements.*', () => ({ requirements: [], guidance: NO_LIBRARY })),
    get('/api/docs/inheritance-matrix', () => ({ status: 200, data: seed.seedMatrix })),
  ];
}
