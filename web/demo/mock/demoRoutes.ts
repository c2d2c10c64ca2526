import type { DemoSeed } from '../seed';
import type { DemoRoute } from './route';
import { authRoutes } from './routes/auth';
import { complianceRoutes } from './routes/compliance';
import { documentRoutes } from './routes/documents';
import { operationsRoutes } from './routes/operations';
import { recordReadRoutes } from './routes/recordReads';
import { reportRoutes } from './routes/reports';
import { securityRoutes } from './routes/security';
import { setupRoutes } from './routes/setup';
import { softwareRoutes } from './routes/software';
import { writeAnswerRoutes } from './routes/writeAnswers';

export interface RouteDeps {
  now: () => number;
  randomScriptId: () => string;
}

const ID_ALPHABET = 'abcdefghijklmnopqrstuvwxyz0123456789';

export function randomScriptId(): string {
  let id = 'demo-';
  for (let i = 0; i < 6; i++) id += ID_ALPHABET[Math.floor(Math.random() * ID_ALPHABET.length)];
  return id;
}

/** The route table, in match order: the first matching row wins. */
export function createDemoRoutes(seed: DemoSeed, deps: RouteDeps = { now: Date.now, randomScriptId }): DemoRoute[] {
  return [
    ...authRoutes(seed),
    ...setupRoutes(seed),
    ...reportRoutes(seed, deps.now),
    ...softwareRoutes(seed, deps.randomScriptId),
    ...securityRoutes(seed),
    ...complianceRoutes(seed),
    ...operationsRoutes(seed),
    ...documentRoutes(seed),
  ];
}

/**
 * The table, preceded by the writes whose pages read an answer and followed by the record answers
 * for reads the table leaves to the default.
 */
export function createMockRoutes(seed: DemoSeed, deps: RouteDeps = { now: Date.now, randomScriptId }): DemoRoute[] {
  return [...writeAnswerRoutes(seed, deps.now), ...createDemoRoutes(seed, deps), ...recordReadRoutes(seed)];
}
