import type { Row } from '../controls';
import { intunePolicyListUrl } from '../../../client/frame/links/microsoftLinks';

export const accessControl: Row[] = [
  ['AC.L2-3.1.3', 'complete', 'Control the flow of CUI in accordance with approved authorizations', {
    description: 'Control the flow of CUI in accordance with approved authorizations.',
    implementation: 'CUI stays in the CUI SharePoint site and the CMMC-Finance and CMMC-IT groups. Purview sensitivity labels block external sharing and e-mail of labelled files outside the tenant.',
    evidence: ['ac-3-1-3-cui-flow-diagram.pdf', 'ac-3-1-3-label-policy.pdf'],
  }],
  ['AC.L2-3.1.4', 'complete', 'Separate the duties of individuals to reduce the risk of malevolent activity', {
    description: 'Separate the duties of individuals to reduce the risk of malevolent activity without collusion.',
    implementation: 'Approvals in the review queue are made by a different person than the requester. Tenant administration and security review are held by separate named people.',
    evidence: ['ac-3-1-4-duty-matrix.xlsx'],
  }],
  ['AC.L2-3.1.6', 'complete', 'Use non-privileged accounts when accessing nonsecurity functions', {
    description: 'Use non-privileged accounts or roles when accessing nonsecurity functions.',
    implementation: 'Administrators hold a separate cloud-only admin account; their daily accounts carry no directory roles. Admin roles are activated through PIM only when needed.',
    evidence: ['ac-3-1-6-admin-accounts.csv'],
  }],
  ['AC.L2-3.1.7', 'complete', 'Prevent non-privileged users from executing privileged functions', {
    description: 'Prevent non-privileged users from executing privileged functions and capture the execution of such functions in audit logs.',
    implementation: 'Standard users have no local administrator rights (Intune account protection policy). Privileged role activations and elevation events are kept in the audit log.',
    scriptable: true,
    evidence: ['ac-3-1-7-local-admins.csv'],
  }],
  ['AC.L2-3.1.8', 'complete', 'Limit unsuccessful logon attempts', {
    description: 'Limit unsuccessful logon attempts.',
    implementation: 'Windows locks an account for 15 minutes after 10 failed attempts; Entra smart lockout protects cloud sign-ins. Both are set by tenant policy.',
    scriptable: true,
    graphDeploy: true,
    graphDeployments: [
      {
        days: 40,
        policyName: 'CMMC-AC-3.1.8-Account-Lockout',
        policyId: '7f3c2a1e-5b64-4d8e-9a0f-2c1d3e4f5a6b',
        note: 'Assigned to CMMC-General after a one-week pilot on CMMC-IT.',
        portalUrl: intunePolicyListUrl('configuration'),
        location: 'Intune > Devices > Configuration > CMMC-AC-3.1.8-Account-Lockout',
      },
    ],
    evidence: ['ac-3-1-8-lockout-policy.json'],
  }],
  ['AC.L2-3.1.9', 'complete', 'Provide privacy and security notices consistent with CUI rules', {
    description: 'Provide privacy and security notices consistent with applicable CUI rules.',
    implementation: 'Every workstation shows the logon banner before sign-in, and the Entra sign-in page carries the same notice.',
    evidence: ['ac-3-1-9-logon-banner.png'],
  }],
  ['AC.L2-3.1.10', 'in-progress', 'Use session lock with pattern-hiding displays', {
    description: 'Use session lock with pattern-hiding displays to prevent access and viewing of data after a period of inactivity.',
    implementation: 'Workstations lock after 15 minutes of inactivity and show only the lock screen. The policy is built; two staff workstations still run the old 30-minute setting.',
    graphDeploy: true,
  }],
  ['AC.L2-3.1.11', 'complete', 'Terminate user sessions after a defined condition', {
    description: 'Terminate (automatically) a user session after a defined condition.',
    implementation: 'Conditional Access sets a 12-hour sign-in frequency and no persistent browser session; Rizovor sessions end after 8 hours.',
    graphDeploy: true,
    graphDeployments: [
      {
        days: 55,
        policyName: 'CMMC-AC-3.1.11-Sign-In-Frequency',
        policyId: '0b9e4d2c-1a7f-4e3b-8c6d-5e4f3a2b1c0d',
        note: 'Enabled for all users; break-glass account excluded.',
      },
    ],
    evidence: ['ac-3-1-11-conditional-access.json'],
  }],
  ['AC.L2-3.1.12', 'complete', 'Monitor and control remote access sessions', {
    description: 'Monitor and control remote access sessions.',
    implementation: 'Remote access goes only through Microsoft 365 with Conditional Access: compliant device, MFA and US named locations. Sign-ins are reviewed weekly.',
    high: true,
    graphDeploy: true,
    deployWarning: {
      level: 'high',
      message: 'Blocks every sign-in from outside the named locations. Exclude the break-glass account before enabling, or administrators can be locked out of the tenant.',
    },
    evidence: ['ac-3-1-12-remote-access.pdf'],
  }],
  ['AC.L2-3.1.13', 'complete', 'Employ cryptographic mechanisms to protect remote access sessions', {
    description: 'Employ cryptographic mechanisms to protect the confidentiality of remote access sessions.',
    implementation: 'All remote sessions use TLS 1.2 or later to Microsoft 365; no VPN or RDP is exposed to the internet.',
    evidence: ['ac-3-1-13-tls-report.pdf'],
  }],
  ['AC.L2-3.1.14', 'complete', 'Route remote access via managed access control points', {
    description: 'Route remote access via managed access control points.',
    implementation: 'Remote access is only possible through the tenant sign-in, the single managed access point; the office firewall blocks inbound connections.',
    evidence: ['ac-3-1-14-firewall-inbound.pdf'],
  }],
  ['AC.L2-3.1.15', 'complete', 'Authorize remote execution of privileged commands', {
    description: 'Authorize remote execution of privileged commands and remote access to security-relevant information.',
    implementation: 'Privileged remote actions run through Intune scripts, which only PIM-activated administrators can assign.',
    evidence: ['ac-3-1-15-pim-roles.csv'],
  }],
  ['AC.L2-3.1.16', 'complete', 'Authorize wireless access prior to allowing such connections', {
    description: 'Authorize wireless access prior to allowing such connections.',
    implementation: 'The office Wi-Fi uses WPA2-Enterprise with certificates issued only to enrolled company devices; guests use a separate network with no internal access.',
    evidence: ['ac-3-1-16-wifi-config.pdf'],
  }],
  ['AC.L2-3.1.17', 'complete', 'Protect wireless access using authentication and encryption', {
    description: 'Protect wireless access using authentication and encryption.',
    implementation: 'WPA2-Enterprise (EAP-TLS) with AES encryption on the corporate SSID.',
    evidence: ['ac-3-1-17-wifi-encryption.pdf'],
  }],
  ['AC.L2-3.1.18', 'complete', 'Control connection of mobile devices', {
    description: 'Control connection of mobile devices.',
    implementation: 'Phones reach company data only through Intune app protection (Outlook and Teams); unenrolled devices are blocked by Conditional Access.',
    evidence: ['ac-3-1-18-app-protection.json'],
  }],
  ['AC.L2-3.1.19', 'complete', 'Encrypt CUI on mobile devices and mobile computing platforms', {
    description: 'Encrypt CUI on mobile devices and mobile computing platforms.',
    implementation: 'Laptops use BitLocker (XTS-AES 256); phones keep company data in encrypted, app-protected containers.',
    evidence: ['ac-3-1-19-bitlocker-report.csv'],
  }],
  ['AC.L2-3.1.20', 'complete', 'Verify and control connections to external systems', {
    description: 'Verify and control/limit connections to and use of external systems.',
    implementation: 'Cross-tenant access is limited to the Trusted Partners list; personal cloud storage is blocked by Defender for Cloud Apps.',
    evidence: ['ac-3-1-20-partner-allowlist.pdf'],
  }],
  ['AC.L2-3.1.21', 'complete', 'Limit use of portable storage devices on external systems', {
    description: 'Limit use of portable storage devices on external systems.',
    implementation: 'Company USB drives are encrypted and may be used only on company devices, as the Acceptable Use Policy states.',
    evidence: ['ac-3-1-21-aup-excerpt.pdf'],
  }],
  ['AC.L2-3.1.22', 'complete', 'Control CUI posted or processed on publicly accessible systems', {
    description: 'Control CUI posted or processed on publicly accessible systems.',
    implementation: 'Only the marketing lead may publish to the public website, and each post is reviewed for CUI before release.',
    evidence: ['ac-3-1-22-publishing-log.pdf'],
  }],
];
