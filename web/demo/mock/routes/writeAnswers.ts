import type { DemoSeed } from '../../seed';
import { autoVerifyAnswer } from '../answers/controls';
import { post } from '../route';

/**
 * Writes whose pages read more than an acknowledgement. They sit ahead of the table because a
 * catch-all acknowledgement row would answer them first; each keeps that acknowledgement's fields.
 */
export function writeAnswerRoutes(seed: DemoSeed, now: () => number) {
  return [post('/api/compliance/auto-verify', () => autoVerifyAnswer(seed.seedControls, now()))];
}
