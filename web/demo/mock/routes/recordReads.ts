import type { DemoSeed } from '../../seed';
import { buildBaselineItems, buildCveAutoApplyStatus, buildPolicyHealth, buildZeroDayStatus } from '../../seed/diagnostics';
import { buildOnboardingTasks } from '../../seed/onboarding';
import { controlLinksAnswer } from '../answers/documents';
import { buildTabletopScenarios } from '../../seed/tabletop';
import { buildMyTrainingCourses, buildTrainingCatalog, buildTrainingRoster } from '../../seed/training';
import { demoUser } from '../../seed/users';
import { get, segment } from '../route';

const SCRIPT_PREVIEW = (controlId: string) =>
  [
    `# ${controlId} remediation (demo preview)`,
    '# A live server generates this script from the tenant configuration.',
    "Write-Output 'Demo mode: no changes are made.'",
  ].join('\n');

/**
 * Catalogue reads that no table row answers but whose pages read a record, not a list.
 * They come after the table, so they never change what a table row answers.
 */
export function recordReadRoutes(seed: DemoSeed) {
  const { clock } = seed;
  const policyHealth = buildPolicyHealth(seed.seedDeploymentHistory);
  const cveAutoApply = buildCveAutoApplyStatus(clock);
  const baseline = buildBaselineItems();
  const zeroDay = buildZeroDayStatus(clock, seed.seedUsers);
  const catalog = buildTrainingCatalog();
  const roster = buildTrainingRoster(clock, seed.seedUsers);
  const tabletop = buildTabletopScenarios();
  return [
    get('/api/onboarding/my-tasks', ({ role }) => buildOnboardingTasks(clock, demoUser(seed.seedUsers, role))),
    get('/api/security/diagnostics/policy-health', () => policyHealth),
    get('/api/security/diagnostics/deprecated-policies', () => ({ policies: [] })),
    get('/api/security/cve-auto-apply/status', () => cveAutoApply),
    get('/api/security/baseline/items', () => baseline),
    get('/api/security/zero-day-notifications/status', () => zeroDay),
    get('/api/wizard/status/([^/]+)', ({ params }) => ({ sessionId: segment(params[0]), status: 'complete' })),
    get('/api/auth/entra/device-code/status/[^/]+', () => ({ status: 'complete' })),
    get('/api/auth/entra/admin-consent-status', () => ({ consentedAt: seed.seedSetup.setupCompleted, consentStatus: 'granted' })),
    get('/api/training/courses', () => catalog),
    get('/api/training/my-courses', ({ role }) => buildMyTrainingCourses(clock, demoUser(seed.seedUsers, role))),
    get('/api/training/roster', () => roster),
    get('/api/tabletop/scenarios', () => tabletop),
    get('/api/tabletop/sessions', () => ({ sessions: [] })),
    get('/api/compliance/controls/([^/]+)/script', ({ params }) => ({ script: SCRIPT_PREVIEW(segment(params[0])) })),
    get('/api/compliance/device-audits/[^/]+', () => ({ items: [] })),
    get('/api/docs/artifacts/for-control', ({ query }) =>
      controlLinksAnswer([...seed.seedPolicies, ...seed.seedProcedures], seed.seedControls.find((c) => c.id === query.get('controlId'))),
    ),
  ];
}
