import {
  Info,
  LifeBuoy,
  ClipboardCheck,
  ClipboardList,
  Download,
  FileText,
  FolderOpen,
  GraduationCap,
  Handshake,
  Inbox,
  KeyRound,
  LayoutDashboard,
  NotebookPen,
  PackageCheck,
  Settings,
  ShieldCheck,
  ShieldHalf,
  UserPlus,
  Users,
  type LucideIcon,
} from 'lucide-react';
import type { PermissionFlag } from '../api';

export interface NavEntry {
  to: string;
  label: string;
  icon: LucideIcon;
  exact?: boolean;
  always?: boolean;
  perm?: PermissionFlag;
  anyPerm?: PermissionFlag[];
  tooltip: string;
}

export const primaryEntries: NavEntry[] = [
  { to: '/', label: 'Dashboard', icon: LayoutDashboard, exact: true, always: true, tooltip: 'Your home page. New employees see an onboarding to-do list; admins see compliance metrics, alerts, and recent activity.' },
  { to: '/training', label: 'Training', icon: GraduationCap, always: true, tooltip: 'Annual security awareness + role-based training. Read each module then take a 10-question quiz (80% to pass). Completions feed the CMMC Training Roster (E-19).' },
  { to: '/reports', label: 'Reports', icon: FileText, perm: 'complianceView', tooltip: 'CMMC compliance reports - vulnerability attestation, weekly summaries, audit-evidence bundles. Click a report type to see history and generate a fresh one.' },
  { to: '/logs', label: 'Compliance Logs', icon: NotebookPen, tooltip: 'Human-authored CMMC log entries (incident response, maintenance, sanitization, visitor, training events). Where audit-relevant activities get recorded.' },
  { to: '/poam', label: 'POA&M', icon: ClipboardList, perm: 'complianceView', tooltip: 'Plan of Action & Milestones. Tracks every gap, weakness, or unimplemented requirement with target completion date and responsible party. Required CMMC L2 audit artifact.' },
  { to: '/jml', label: 'JML (Onboarding)', icon: UserPlus, anyPerm: ['jmlView', 'jmlManage'], tooltip: 'Joiner / Mover / Leaver workflow. Create a record per employee lifecycle event; HR/IT check off the structured checklist as work happens. Joiner records auto-create Rizovor user accounts.' },
  { to: '/software', label: 'Software Updates', icon: PackageCheck, anyPerm: ['softwareQueue', 'softwareDeploy'], tooltip: 'WinGet-based software inventory + per-device update management. Push updates to Intune as Platform Scripts. Auto-assigns to your default group.' },
  { to: '/security', label: 'Security Center', icon: ShieldHalf, anyPerm: ['securityQueue', 'securityDeploy'], tooltip: 'Defender alerts, recommendations, exposure scores, ASR rule deployment, M365 Baseline automation, CVE auto-apply, zero-day end-user notifications.' },
  { to: '/queue', label: 'Review Queue', icon: Inbox, anyPerm: ['softwareQueue', 'softwareDeploy', 'securityQueue', 'securityDeploy', 'pimApproval'], tooltip: 'Pending requests submitted by non-admin users (software updates, security remediations, etc.) waiting for an admin to approve or deny.' },
  { to: '/pim', label: 'PIM Approvals', icon: KeyRound, perm: 'pimApproval', tooltip: 'Privileged Identity Management approvals. Review PIM activation requests from team members and approve or deny.' },
  { to: '/guests', label: 'Guest Access', icon: Users, perm: 'guestInvite', tooltip: 'Invite, resend, and revoke external guest users in Entra B2B. Records flow into the AC.L2-3.1.20 quarterly access review.' },
  { to: '/partners', label: 'Trusted Partners', icon: Handshake, perm: 'guestInvite', tooltip: 'Manage the cross-tenant partner-domain allow-list - which external organizations are permitted to receive guest invitations.' },
];

export const adminEntries: NavEntry[] = [
  { to: '/admin', label: 'Admin', icon: ShieldCheck, tooltip: 'User accounts, role assignments, permission flags. Add/edit/disable users; grant the per-feature permissions shown to non-admins.' },
  { to: '/compliance', label: 'CMMC Compliance', icon: ClipboardCheck, perm: 'complianceView', tooltip: 'All 110 CMMC L2 / NIST 800-171 controls with their current status, captured evidence, and SSP narrative. Re-render the SSP from here.' },
  { to: '/documents', label: 'Documents', icon: FolderOpen, perm: 'complianceView', tooltip: 'Policy + procedure document archive (AC-001, AT-001, IR-001, etc.). Where the auditor goes to see your documented controls.' },
  { to: '/updates', label: 'Updates', icon: Download, tooltip: 'Rizovor application update history + manual update controls. Shows version chronology with signature verification status.' },
  { to: '/setup', label: 'Setup', icon: Settings, tooltip: 'Initial + ongoing tenant configuration: tenant ID, app registration, required Graph permissions, default Intune group, scheduled tasks. Where tenant-wide admin consent gets granted.' },
];

export const footerEntries = [
  { to: '/support', label: 'Contact Support', icon: LifeBuoy },
  { to: '/about', label: 'About / Help', icon: Info },
];
