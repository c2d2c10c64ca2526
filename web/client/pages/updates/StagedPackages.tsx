import { PackageCheck, ShieldAlert, ShieldCheck } from 'lucide-react';
import { ActionButton, StatusChip, type StagedUpdate } from '../../frame';
import { ControlChips } from '../reports/list/ControlChips';
import { canApply, hashLine, isVerified, signatureLine } from './stagedPackage';

export interface StagedPackagesProps {
  packages: StagedUpdate[];
  isStaging: (file: string) => boolean;
  onApply: (pkg: StagedUpdate) => void;
}

export function StagedPackages({ packages, isStaging, onApply }: StagedPackagesProps) {
  return (
    <section className="card p-5" data-tour="updates-staged" aria-labelledby="updates-staged-title">
      <h2 id="updates-staged-title" className="flex items-center gap-2 text-base font-semibold text-slate-900">
        <PackageCheck size={16} aria-hidden /> Staged Packages ({packages.length})
      </h2>
      {packages.length === 0 ? (
        <p className="mt-3 text-sm text-slate-600">
          No staged packages. Drop a signed Rizovor release ZIP into the staging folder above (with a sidecar <code className="code">.json</code> manifest)
          and refresh.
        </p>
      ) : (
        <ul className="mt-3 space-y-3">
          {packages.map((pkg) => (
            <StagedRow key={pkg.file} pkg={pkg} staging={isStaging(pkg.file)} onApply={() => onApply(pkg)} />
          ))}
        </ul>
      )}
    </section>
  );
}

function StagedRow({ pkg, staging, onApply }: { pkg: StagedUpdate; staging: boolean; onApply: () => void }) {
  const verified = isVerified(pkg);
  const hash = hashLine(pkg);
  const applicable = canApply(pkg);
  return (
    <li className="rounded-md border border-slate-200 p-3 text-sm">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="min-w-0 space-y-1">
          <p className="flex flex-wrap items-center gap-2">
            <span className="font-mono text-slate-900">{pkg.file}</span>
            <span className="font-semibold">v{pkg.version || '?'}</span>
            {pkg.securityFix && <StatusChip tone="red">SECURITY FIX</StatusChip>}
            <StatusChip tone={pkg.isNewer ? 'green' : 'grey'}>{pkg.isNewer ? 'NEWER' : 'not newer'}</StatusChip>
          </p>
          <p className={`flex items-center gap-1.5 ${verified ? 'text-emerald-700' : 'text-amber-800'}`}>
            {verified ? <ShieldCheck size={14} aria-hidden /> : <ShieldAlert size={14} aria-hidden />}
            {signatureLine(pkg)}
          </p>
          {hash && <p className={pkg.sha256Match ? 'text-emerald-700' : 'font-medium text-red-700'}>{hash}</p>}
          {pkg.sha256 && <p className="font-mono text-xs break-all text-slate-600">{pkg.sha256}</p>}
          <ControlChips controls={pkg.controlsAffected} />
          {pkg.releaseNotes && <p className="whitespace-pre-line text-slate-700">{pkg.releaseNotes}</p>}
        </div>
        <ActionButton
          variant={verified ? 'primary' : 'danger'}
          busy={staging}
          busyText="Staging…"
          disabled={!applicable}
          title={applicable ? undefined : 'The package does not match its manifest hash'}
          onClick={onApply}
          aria-label={`Apply ${pkg.file}`}
        >
          Apply
        </ActionButton>
      </div>
    </li>
  );
}
