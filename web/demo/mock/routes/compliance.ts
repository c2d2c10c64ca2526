import type { DemoSeed } from '../../seed';
import { findControl } from '../../seed/controls';
import { demoAck, get, post, segment } from '../route';

export function complianceRoutes(seed: DemoSeed) {
  return [
    get('/api/compliance/controls', () => ({ controls: seed.seedControls, families: seed.familyNames })),
    get('/api/compliance/controls/([^/]+)', ({ params }) => findControl(seed.seedControls, segment(params[0]))),
    get('/api/compliance/controls/([^/]+)/mde', () => ({ exposureScore: 12, recommendations: seed.seedRecommendations.slice(0, 2) })),
    post('/api/compliance/.*', demoAck),
    get('/api/poam', () => seed.seedPoam),
    get('/api/poam/gaps', () => ({ open: 5, total: seed.seedControls.length, completed: 2 })),
  ];
}
