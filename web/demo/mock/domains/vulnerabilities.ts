import type { FixResolution, Vulnerability } from '../../../client/frame/api';
import { once } from '../../seed/lazySections';
import { buildVulnerabilityFacts } from '../../seed/posture';
import { route, type DemoRoute } from '../router';
import type { DomainContext } from './context';

// The CVE list in the page's shape, enriched as the server enriches it, with this page's local dispositions.
export function vulnerabilityRoutes({ seed, state }: DomainContext): DemoRoute[] {
  const seededFacts = once((): Record<string, Partial<Vulnerability>> => buildVulnerabilityFacts(seed.clock));
  const resolvedFor = (cveId: string, base: FixResolution | undefined): FixResolution | undefined => {
    const override = state.cveOverrides.get(cveId);
    if (!override) return base;
    return { ...base, overrideSource: 'local', disposition: override.disposition, decidedBy: override.decidedBy, decidedAt: override.decidedAt, reason: override.reason };
  };
  return [
    route('getMdeVulnerabilities', 'GET', '/api/security/vulnerabilities', () =>
      seed.seedVulnerabilities.map((v): Vulnerability => {
        const facts = seededFacts();
        const extra = Object.hasOwn(facts, v.cveId) ? facts[v.cveId] : {};
        return { ...v, ...extra, id: v.cveId, name: v.productName, exposedMachines: v.exposedMachinesCount, resolved: resolvedFor(v.cveId, extra.resolved) };
      }),
    ),
  ];
}
