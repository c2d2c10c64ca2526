import type { ManualUpdateRecord, StagedUpdate, UpdateHistoryEntry } from '../../../client/frame/api';
import { demoUser } from '../../seed/users';
import { bodyOf, DemoFailure, route, type DemoRoute } from '../router';
import type { DomainContext } from './context';

// The size the demo reports for a downloaded release.
const RELEASE_BYTES = 48_234_496;
const STAGED = 'staged';

// Server updates: an offer newer than the installed version, a staging folder and the version history.
// Staging and rolling back only write markers, so the running version stays until a restart the demo never does,
// and the history records each transition as staged, not applied.
export function updateRoutes({ seed, state, stamp, newId }: DomainContext): DemoRoute[] {
  const byName = (ctx: Parameters<DemoRoute['handler']>[0]) => demoUser(state.users, ctx.role).username;

  return [
    route('getUpdateStatus', 'GET', '/api/updates/status', () => state.updateStatus),
    route('getStagedUpdates', 'GET', '/api/updates/staged', (ctx) =>
      ctx.role === 'admin' ? state.stagedUpdates : new DemoFailure(403, 'Administrators only.'),
    ),
    route('getUpdateHistory', 'GET', '/api/updates/history', () => state.updateHistory),
    route('checkRemoteUpdate', 'GET', '/api/updates/check', () => {
      state.updateStatus.lastChecked = stamp();
      state.updateStatus.lastCheckOk = true;
      state.updateStatus.cachedRemote = seed.seedUpdateOffer;
      return seed.seedUpdateOffer;
    }),
    route('downloadRemoteUpdate', 'POST', '/api/updates/download', () => {
      const offer = seed.seedUpdateOffer;
      const file = `rizovor-${offer.latestVersion}.zip`;
      const manifest = { latestVersion: offer.latestVersion };
      if (state.stagedUpdates.some((p) => p.file === file)) return { ok: true, alreadyPresent: true, manifest, bytes: RELEASE_BYTES };
      state.stagedUpdates.unshift({
        file,
        version: offer.latestVersion,
        securityFix: offer.securityFix,
        isNewer: true,
        signatureVerified: true,
        sha256Match: true,
        sha256: 'a3f1c09e5d7b2e4f6a8c0b1d3e5f7a9c2b4d6e8f0a1c3e5b7d9f1a3c5e7b9d0f',
        controlsAffected: offer.controlsAffected,
        releaseNotes: offer.releaseNotes,
      });
      return { ok: true, alreadyPresent: false, manifest, bytes: RELEASE_BYTES };
    }),
    route('applyUpdate', 'POST', '/api/updates/apply', (ctx) => {
      const { file, force } = bodyOf<{ file: string; force: boolean }>(ctx);
      const pkg: StagedUpdate | undefined = state.stagedUpdates.find((p) => p.file === file);
      if (!pkg) return new DemoFailure(404, `No staged package ${file ?? ''}`.trim());
      if (pkg.sha256Match === false) return new DemoFailure(409, 'SHA-256 does not match the manifest; refusing to stage.');
      if (!pkg.signatureVerified && force !== true) return new DemoFailure(409, 'The package signature is not verified; staging it needs force.');
      const entry: UpdateHistoryEntry = {
        id: newId(),
        fromVersion: state.updateStatus.currentVersion,
        toVersion: pkg.version,
        securityFix: pkg.securityFix,
        signatureVerified: pkg.signatureVerified === true,
        result: STAGED,
        appliedAt: stamp(),
        appliedByUsername: byName(ctx),
        source: 'staged',
        controlsAffected: pkg.controlsAffected,
        releaseNotes: pkg.releaseNotes,
        // Nothing was swapped yet, so there is no backup to go back to.
        rollbackAvailable: false,
      };
      state.updateHistory.unshift(entry);
      state.updateStatus.pendingApply = true;
      return { ok: true, message: `Update to v${pkg.version} staged. Restart the Rizovor service to apply.` };
    }),
    route('rollbackUpdate', 'POST', '/api/updates/rollback', (ctx) => {
      const { targetVersion, reason } = bodyOf<{ targetVersion: string; reason: string }>(ctx);
      if (!reason?.trim()) return new DemoFailure(400, 'A reason is required for a rollback.');
      const from = state.updateHistory.find((h) => h.rollbackAvailable && h.fromVersion === targetVersion);
      if (!from) return new DemoFailure(409, `No backup of v${targetVersion ?? '?'} to roll back to.`);
      from.rollbackAvailable = false;
      state.updateHistory.unshift({
        id: newId(),
        fromVersion: from.toVersion,
        toVersion: targetVersion,
        signatureVerified: true,
        result: STAGED,
        appliedAt: stamp(),
        appliedByUsername: byName(ctx),
        source: 'rollback',
        releaseNotes: `Rollback: ${reason}`,
        rollbackAvailable: false,
      });
      state.updateStatus.pendingApply = true;
      return { ok: true, message: `Rollback to v${targetVersion} staged. Restart the service to perform the swap.` };
    }),
    route('recordManualUpdate', 'POST', '/api/updates/record-manual', (ctx) => {
      const record = bodyOf<ManualUpdateRecord>(ctx);
      if (!record.toVersion) return new DemoFailure(400, 'The version installed is required.');
      const entry: UpdateHistoryEntry = {
        id: newId(),
        fromVersion: record.fromVersion ?? state.updateStatus.currentVersion,
        toVersion: record.toVersion,
        result: 'success',
        appliedAt: stamp(),
        appliedByUsername: 'demo.admin',
        source: 'manual',
        releaseNotes: record.releaseNotes ?? '',
      };
      state.updateHistory.unshift(entry);
      return entry;
    }),
  ];
}
