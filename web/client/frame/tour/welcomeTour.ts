import { routeHref } from '../routes/routerMode';
import type { TourStep } from './tourTypes';

const stops: [title: string, route: string, body: string][] = [
  ['Dashboard', '/', 'Top-level snapshot - secure score, exposure score, alert counts, sign-in trend. Start your day here.'],
  ['Reports', '/reports', 'Run + view scheduled compliance reports (vulnerability attestation, patch compliance, access recertification, weekly summary).'],
  ['Compliance Logs', '/logs', 'Human-authored CMMC log entries - incident response, maintenance, sanitization, visitor, training, personnel, change approvals, risk findings. CUI scanner refuses pasted controlled information.'],
  ['POA&M', '/poam', 'Plan of Action & Milestones - required CMMC artifact. Document control deficiencies, owners, target dates, and remediation plans.'],
  ['Software Updates', '/software', 'Track third-party app inventory, deploy WinGet updates / removals via Intune, manage prohibited apps + exclusions.'],
  ['Security Center', '/security', 'MDE alerts, recommendations, exposed devices, vulnerabilities. One-click deploys for tenant policies; advanced PowerShell remediations for per-device fixes.'],
  ['Review Queue', '/queue', 'Non-admin users submit changes here for admin approval. Reduces the blast radius of mistakes.'],
  ['PIM Approvals', '/pim', 'Approve or deny privileged role activations. Uses your linked Entra account - actions show in Entra audit logs as you, not the app.'],
  ['Guest Access', '/guests', 'Invite + revoke external collaborators. Audit log captures every grant.'],
  ['Trusted Partners', '/partners', 'Per-tenant cross-tenant access allowlist. Required to keep your tenant compliant with AC.L2-3.1.20.'],
  ['Updates', '/updates', 'Rizovor OTA updates. Drop signed packages, verify, apply, audit. Click the Assessor Evidence Bundle button up top to download a complete CMMC L2 evidence packet.'],
  ['Setup', '/setup', 'Health panel, deployment kit (export/import for employee installs), tenant config. Visit this page once a quarter to confirm everything is healthy.'],
];

// The selector of a route's link in the sidebar navigation.
export function sidebarLinkSelector(route: string): string {
  return `aside nav a[href="${routeHref(route)}"]`;
}

export function welcomeTourSteps(): TourStep[] {
  return [
    {
      title: 'Welcome to Rizovor',
      body: 'A 90-second tour of the main features. You can run individual page tutorials anytime by clicking the "?" button at the top right of each page.',
    },
    ...stops.map(([title, route, body]) => ({ title, body, target: sidebarLinkSelector(route), href: route })),
    {
      title: "You're ready",
      body: 'Click the bell icon at the top of the sidebar to see notifications. Re-run this tour anytime from the About page (sidebar bottom).',
      complete: true,
    },
  ];
}
