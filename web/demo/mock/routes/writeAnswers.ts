import type { DemoSeed } from '../../seed';
import { captureAnswer, dispatchAnswer, tvmSnapshotAnswer } from '../answers/cardActions';
import { autoVerifyAnswer } from '../answers/controls';
import { post, segment } from '../route';

type Body = { groupId?: unknown; scanType?: unknown } | undefined;

/**
 * Writes whose pages read more than an acknowledgement. They sit ahead of the table because a
 * catch-all acknowledgement row would answer them first; each keeps that acknowledgement's fields.
 */
export function writeAnswerRoutes(seed: DemoSeed, now: () => number) {
  const devices = seed.seedDevices.length;
  return [
    post('/api/compliance/auto-verify', () => autoVerifyAnswer(seed.seedControls, now())),
    post('/api/compliance/controls/([^/]+)/remediate', ({ params }) => {
      const id = segment(params[0]);
      return captureAnswer(seed.seedControls.find((c) => c.id === id), id, now());
    }),
    post('/api/security/run-tenant-defender-scan', ({ body }) => dispatchAnswer(body as Body, seed.seedGroups, devices, true)),
    post('/api/security/run-tenant-signature-update', ({ body }) => dispatchAnswer(body as Body, seed.seedGroups, devices, false)),
    post('/api/security/refresh-tvm-evidence', () => tvmSnapshotAnswer(seed.seedVulnerabilities)),
  ];
}
