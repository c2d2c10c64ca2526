import type { DemoSeed } from '../../seed';
import { artifactsAnswer, requirementsAnswer, templatesAnswer } from '../answers/documents';
import { get } from '../route';

const NO_LIBRARY = 'The demo carries no requirement library; a live server shows the assessment guidance for each control here.';

// Compliance logs and the document library.
export function documentRoutes(seed: DemoSeed) {
  const documents = [...seed.seedPolicies, ...seed.seedProcedures];
  const control = (id: string | null) => seed.seedControls.find((c) => c.id === id);
  return [
    get('/api/logs/types', () => seed.seedLogTypes),
    get('/api/logs.*', () => seed.seedLogEntries),
    get('/api/docs/policies', () => templatesAnswer(seed.seedPolicies)),
    get('/api/docs/procedures', () => templatesAnswer(seed.seedProcedures)),
    get('/api/docs/artifacts', () => artifactsAnswer(seed.seedArtifacts, documents)),
    get('/api/docs/requirements.*', ({ query }) =>
      requirementsAnswer({ requirements: [], guidance: NO_LIBRARY }, documents, control(query.get('controlId'))),
    ),
    get('/api/docs/inheritance-matrix', () => ({ status: 200, data: seed.seedMatrix })),
  ];
}
