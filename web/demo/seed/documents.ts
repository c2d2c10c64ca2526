import type { SeedClock } from './clock';
import { userById, type SeedUser } from './users';

export function buildDocuments(clock: SeedClock) {
  const versioned = (kind: string) => (id: string, name: string, version: string, days: number) => ({
    id,
    name,
    version,
    updatedAt: clock.daysAgo(days),
    kind,
  });
  const policy = versioned('policy');
  const procedure = versioned('procedure');
  const artifact = (id: string, name: string, days: number, kind: string) => ({ id, name, generatedAt: clock.daysAgo(days), kind });
  return {
    policies: [
      policy('pol-1', 'Acceptable Use Policy', '2.1', 120),
      policy('pol-2', 'Incident Response Policy', '3.0', 60),
      policy('pol-3', 'Access Control Policy', '2.4', 90),
      policy('pol-4', 'Configuration Management Policy', '1.8', 150),
    ],
    procedures: [
      procedure('proc-1', 'New Hire Onboarding Procedure', '2.0', 45),
      procedure('proc-2', 'Termination Procedure', '1.5', 80),
      procedure('proc-3', 'Quarterly Access Review', '1.2', 95),
    ],
    artifacts: [
      artifact('art-1', 'System Security Plan (SSP).pdf', 0, 'ssp'),
      artifact('art-2', 'Evidence Bundle Q3.zip', 15, 'evidence'),
      artifact('art-3', 'POA&M Export.csv', 2, 'poam'),
    ],
  };
}

export function buildAuditLog(clock: SeedClock, users: SeedUser[]) {
  const row = (id: number, days: number, actor: string, action: string, detail: string) => ({ id, ts: clock.daysAgo(days), actor, action, detail });
  return [
    row(1, 0, 'demo.admin', 'login', `${userById(users, 1).full_name} signed in`),
    row(2, 0, 'demo.admin', 'view_dashboard', 'Loaded dashboard'),
    row(3, 0, 'demo.admin', 'control_status_update', 'Marked AC.L2-3.1.1 complete'),
    row(4, 1, 'compliance.lead', 'poam_create', 'Created POA&M item #6'),
    row(5, 1, 'it.lead', 'security_deploy', 'Deployed CMMC-Baseline-Defender'),
    row(6, 2, 'auditor', 'evidence_export', 'Generated evidence bundle'),
    row(7, 3, 'security.eng', 'alert_resolve', 'Resolved alert al-3'),
    row(8, 4, 'demo.admin', 'partner_link', 'Linked Northwind Aerospace'),
  ];
}
