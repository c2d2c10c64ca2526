import type {
  AuditLogEntry,
  CatalogCourse,
  CveOverride,
  DeploymentRecord,
  Exclusion,
  JmlRecord,
  LogEntry,
  PoamItem,
  PolicyHealthRecord,
  ReportFile,
  SchedulerRule,
  UpdateHistoryEntry,
  UpdateStatus,
} from '../../client/frame/api';
import type { DemoSeed } from '../seed';
import { seedAccount } from '../seed/accounts';
import { lazySections } from '../seed/lazySections';
import type { SeededExercise } from '../seed/tabletop';
import { UPDATES_DIR } from '../seed/updates';
import { poamRecord } from './domains/poamRecord';

/** A document generated in the demo, kept beside the seeded ones. */
export interface GeneratedDoc {
  kind: 'policy' | 'procedure';
  filename: string;
  templatePath: string;
  controlId: string | null;
  generatedAt: string;
  size: number;
}

export type TabletopSessionState = SeededExercise;

/**
 * What the demo changes while the page is open. Each part is copied from the seed on its first read (the
 * seed is never changed, so that is the copy the start would have made); every write lands here and the next
 * read answers from it. Nothing is stored beyond the page.
 */
export function createDemoState(seed: DemoSeed) {
  const copy = <T>(value: T): T => structuredClone(value);
  return lazySections({
    users: () => seed.seedUsers.map(seedAccount),
    // Newest first, as the server lists it; the seed names the acting user `actor`, the page reads `username`.
    audit: () => seed.seedAuditLog.map(({ actor, ...entry }): AuditLogEntry => ({ ...entry, username: actor })),
    setup: () => copy(seed.seedSetup) as DemoSeed['seedSetup'] & Record<string, string>,
    controls: () => copy(seed.seedControls),
    poam: () => seed.seedPoam.map((item) => poamRecord(item, seed.seedUsers)) as PoamItem[],
    logs: () => copy(seed.seedLogEntries) as (LogEntry & { date?: string })[],
    queue: () => copy(seed.seedQueue),
    dismissedNotifications: () => new Set<string>(),
    alertStatus: () => new Map<string, string>(),
    partners: () => copy(seed.seedPartners),
    guests: () => copy(seed.seedGuests),
    pimDecided: () => new Set<string>(),
    entraLinked: () => true,
    /** The tenant-wide admin consent: when last granted, and whether a consent page is open. */
    adminConsent: () => ({ consentedAt: seed.seedSetup.setupCompleted, requested: false, outcome: 'granted' as 'granted' | 'declined' }),
    schedulerRules: () => [] as SchedulerRule[],
    /** Files written by Run Now, newest first, by report type. */
    reportRuns: () => ({}) as Record<string, ReportFile[]>,
    signedReports: () => [] as { typeId: string; filename: string; html: string }[],
    exclusions: () => [] as Exclusion[],
    scripts: () => copy(seed.seedScripts),
    deployments: () => copy(seed.seedDeploymentHistory) as DeploymentRecord[],
    cveOverrides: () => new Map<string, CveOverride>(),
    zeroDay: () => copy(seed.seedZeroDay),
    cveAutoApply: () => copy(seed.seedCveAutoApply),
    baselineApplied: () => new Set<string>(),
    policyHealth: () => copy(seed.seedPolicyHealth) as PolicyHealthRecord[],
    deprecatedPolicies: () => copy(seed.seedDeprecatedPolicies),
    inspectedPolicies: () => new Map(Object.entries(copy(seed.seedInspectedPolicies))),
    generatedDocs: () => [] as GeneratedDoc[],
    unlinkedDocs: () => new Set<string>(),
    jml: () => copy(seed.seedJml) as JmlRecord[],
    courses: () => copy(seed.seedTrainingCatalog) as CatalogCourse[],
    /** Course id to the pass of the signed-in user: who, when and with what score. */
    completions: () => new Map<string, { at: string; score: number; userId: number }>(),
    attested: () => new Map<string, { at: string; note?: string }>(),
    tabletop: () => copy(seed.seedTabletopSessions) as TabletopSessionState[],
    updateStatus: () => ({ ...copy(seed.seedUpdateStatus), updatesDir: UPDATES_DIR }) as UpdateStatus,
    stagedUpdates: () => copy(seed.seedStagedUpdates),
    updateHistory: () => copy(seed.seedUpdateHistory) as UpdateHistoryEntry[],
    nextId: () => 100,
  });
}

export type DemoState = ReturnType<typeof createDemoState>;
