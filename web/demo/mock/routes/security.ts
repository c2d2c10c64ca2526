import type { DemoSeed } from '../../seed';
import { deploymentResults } from '../../seed/deployments';
import { demoAck, get, post } from '../route';

const DEFAULT_POLICY = 'pol-asr-001';

export function securityRoutes(seed: DemoSeed) {
  return [
    get('/api/security/score', () => seed.seedSecureScore),
    get('/api/security/exposure', () => seed.seedExposure),
    get('/api/security/devices', () => seed.seedDevices),
    get('/api/security/exposed-devices', () => [...seed.seedDevices].sort((a, b) => b.exposureScore - a.exposureScore).slice(0, 5)),
    get('/api/security/alerts', () => seed.seedAlerts),
    get('/api/security/recommendations', () => seed.seedRecommendations),
    get('/api/security/signins', () => seed.seedSignIns),
    get('/api/security/vulnerabilities', () => seed.seedVulnerabilities),
    get('/api/security/deployment-history', () => seed.seedDeploymentHistory),
    get('/api/security/deployment-history/results.*', ({ query }) => deploymentResults(seed.seedDevices, query.get('policyId') || DEFAULT_POLICY)),
    get('/api/security/advanced-remediations', () => []),
    post('/api/security/.*', demoAck),
  ];
}
