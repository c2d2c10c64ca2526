import { buildGuests, buildPartners, buildPimRequests, buildQueue } from './access';
import { createClock } from './clock';
import { buildControls, familyNames, seedFamilies } from './controls';
import { buildDeploymentHistory } from './deployments';
import { buildDevices, buildSignIns } from './devices';
import { buildAuditLog, buildDocuments } from './documents';
import { buildJmlRecords } from './jml';
import { lazySections, once } from './lazySections';
import { buildLogEntries, buildLogTypes } from './logs';
import { buildMatrix } from './matrix';
import { buildNotifications } from './notifications';
import { buildHealth, buildPublicConfig, buildSetup, buildUpdateStatus } from './organisation';
import { buildPoam } from './poam';
import { buildAlerts, buildExposure, buildRecommendations, buildSecureScore, buildVulnerabilities } from './posture';
import { buildReportTypes } from './reports';
import { buildGroups, buildProhibitedApps, buildScripts, buildTrackedApps } from './software';
import { buildUsers, userById } from './users';
import { buildBaselineItems, buildCveAutoApplyStatus, buildDeprecatedPolicies, buildPolicyHealth, buildZeroDayStatus } from './diagnostics';
import { buildInspectedPolicies } from './inspectedPolicies';
import { buildTabletopScenarios, buildTabletopSessions } from './tabletop';
import { buildTrainingCatalog, buildTrainingRoster } from './training';
import { buildStagedUpdates, buildUpdateHistory, buildUpdateOffer } from './updates';

/**
 * The sample organisation, with every time relative to `now`. Each section is built on its first read, with
 * the same clock whenever that is; sections built from others share the one built instance, as they would
 * if all were built at once.
 */
export function buildSeed(now: number) {
  const clock = createClock(now);
  const users = once(() => buildUsers(clock));
  const devices = once(() => buildDevices(clock, users()));
  const controls = once(() => buildControls(clock));
  const documents = once(() => buildDocuments(clock));
  const deployments = once(() => buildDeploymentHistory(clock));
  return lazySections({
    clock: () => clock,
    seedUsers: users,
    seedPublicConfig: () => buildPublicConfig(),
    seedSetup: () => buildSetup(clock, userById(users(), 1)),
    seedHealth: () => buildHealth(clock),
    seedUpdateStatus: () => buildUpdateStatus(clock),
    seedUpdateOffer: () => buildUpdateOffer(clock),
    seedStagedUpdates: () => buildStagedUpdates(),
    seedUpdateHistory: () => buildUpdateHistory(clock),
    seedSecureScore: () => buildSecureScore(clock),
    seedExposure: () => buildExposure(clock),
    seedDevices: devices,
    seedAlerts: () => buildAlerts(clock),
    seedRecommendations: () => buildRecommendations(),
    seedSignIns: () => buildSignIns(clock, devices()),
    seedVulnerabilities: () => buildVulnerabilities(),
    seedDeploymentHistory: deployments,
    seedFamilies: () => seedFamilies,
    seedControls: controls,
    familyNames: () => familyNames(controls()),
    seedPoam: () => buildPoam(clock, users()),
    seedTrackedApps: () => buildTrackedApps(),
    seedProhibitedApps: () => buildProhibitedApps(),
    seedGroups: () => buildGroups(),
    seedScripts: () => buildScripts(clock),
    seedReportTypes: () => buildReportTypes(clock),
    seedNotifications: () => buildNotifications(clock),
    seedQueue: () => buildQueue(clock, users()),
    seedPartners: () => buildPartners(clock),
    seedGuests: () => buildGuests(clock),
    seedPimRequests: () => buildPimRequests(clock, users()),
    seedLogTypes: () => buildLogTypes(),
    seedLogEntries: () => buildLogEntries(clock, users()),
    seedPolicies: () => documents().policies,
    seedProcedures: () => documents().procedures,
    seedArtifacts: () => documents().artifacts,
    seedAuditLog: () => buildAuditLog(clock, users()),
    seedMatrix: () => buildMatrix(),
    seedPolicyHealth: () => buildPolicyHealth(deployments()),
    seedCveAutoApply: () => buildCveAutoApplyStatus(clock),
    seedZeroDay: () => buildZeroDayStatus(clock, users()),
    seedBaseline: () => buildBaselineItems(),
    seedDeprecatedPolicies: () => buildDeprecatedPolicies(),
    seedInspectedPolicies: () => buildInspectedPolicies(clock),
    seedTrainingCatalog: () => buildTrainingCatalog(),
    seedTrainingRoster: () => buildTrainingRoster(clock, users()),
    seedTabletop: () => buildTabletopScenarios(),
    seedJml: () => buildJmlRecords(clock),
    seedTabletopSessions: () => buildTabletopSessions(clock),
  });
}

export type DemoSeed = ReturnType<typeof buildSeed>;
