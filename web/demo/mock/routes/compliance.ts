import type { DemoSeed } from '../../seed';
import { findControl } from '../../seed/controls';
import { controlAnswer } from '../answers/controls';
import { controlMdeAnswer } from '../answers/defender';
import { poamGapsAnswer, poamItemsAnswer } from '../answers/poam';
import { demoAck, get, post, segment } from '../route';

export function complianceRoutes(seed: DemoSeed) {
  const gaps = { open: 5, total: seed.seedControls.length, completed: 2 };
  return [
    get('/api/compliance/controls', () => ({ controls: seed.seedControls.map(controlAnswer), families: seed.familyNames })),
    get('/api/compliance/controls/([^/]+)', ({ params }) => controlAnswer(findControl(seed.seedControls, segment(params[0])))),
    get('/api/compliance/controls/([^/]+)/mde', () => controlMdeAnswer(seed.seedRecommendations.slice(0, 2), seed.seedVulnerabilities)),
    post('/api/compliance/.*', demoAck),
    get('/api/poam', () => poamItemsAnswer(seed.seedPoam, seed.seedUsers)),
    get('/api/poam/gaps', () => poamGapsAnswer(gaps, seed.seedControls, seed.seedPoam, seed.seedUsers)),
  ];
}
