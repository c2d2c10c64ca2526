type Party = 'Rizovor' | 'Customer' | 'Shared';

interface MatrixControl {
  heading: string;
  parties: [Party, string][];
}

const SECTIONS: { heading: string; controls: MatrixControl[] }[] = [
  {
    heading: 'AC - Access Control',
    controls: [
      {
        heading: 'AC.L2-3.1.1  Limit system access to authorized users',
        parties: [
          ['Rizovor', 'Local accounts (bcrypt + signed sessions). Optional Entra-linked delegated tokens for user-attributed actions.'],
          ['Customer', 'Provision named accounts. Disable shared logins. Document the account lifecycle in your SSP.'],
          ['Shared', 'Quarterly access review (Rizovor provides the report; customer signs off).'],
        ],
      },
      {
        heading: 'AC.L2-3.1.5  Apply least privilege',
        parties: [
          ['Rizovor', 'Per-user permission grants. Non-admins see only authorized features.'],
          ['Customer', 'Define which roles need which permissions. Convert standing admin roles to PIM-eligible.'],
        ],
      },
      {
        heading: 'AC.L2-3.1.20  External connections (cross-tenant)',
        parties: [
          ['Rizovor', 'Trusted Partners list. Per-tenant cross-tenant access allowlist.'],
          ['Customer', 'Maintain the allowlist. Approve / revoke partner tenants.'],
        ],
      },
    ],
  },
  {
    heading: 'AU - Audit & Accountability',
    controls: [
      {
        heading: 'AU.L2-3.3.1  Create and retain audit records',
        parties: [
          ['Rizovor', 'Every admin action is appended to the audit log with user, action, timestamp, and IP.'],
          ['Customer', 'Set the retention period (default 1 year).'],
        ],
      },
      {
        heading: 'AU.L2-3.3.2  User-attributable actions',
        parties: [['Rizovor', 'Delegated Graph actions surface in Entra audit logs as the linked user, not the service principal.']],
      },
    ],
  },
  {
    heading: 'SI - System & Information Integrity',
    controls: [
      {
        heading: 'SI.L2-3.14.1  Identify, report, correct system flaws',
        parties: [
          ['Rizovor', 'Defender for Endpoint integration surfaces vulnerabilities, recommendations, and one-click WinGet remediation.'],
          ['Customer', 'Triage and approve remediation deployments.'],
        ],
      },
      {
        heading: 'SI.L2-3.14.2  Provide protection from malicious code',
        parties: [
          ['Rizovor', 'Pushes Defender configuration baseline (cloud protection, real-time scan, ASR rules) via Intune.'],
          ['Customer', 'Manage Defender policy exclusions if needed.'],
        ],
      },
    ],
  },
];

function renderSection(section: (typeof SECTIONS)[number]): string {
  const controls = section.controls.map(
    (control) => `### ${control.heading}\n\n${control.parties.map(([party, text]) => `- **${party}**: ${text}`).join('\n')}`,
  );
  return `## ${section.heading}\n\n${controls.join('\n\n')}`;
}

/** The customer responsibility matrix excerpt, as Markdown. */
export function buildMatrix(): string {
  return [
    '# CMMC Customer Responsibility Matrix - DEMO EXCERPT',
    'This is a demo preview. The full assessor-ready document covers all 110 Level 2 controls, with Customer / Rizovor / Shared responsibility breakdowns and Tier-1 vs Tier-2 deployment guidance.',
    [
      '## How to read this document',
      '',
      '- **Customer**: tasks the customer organization owns end-to-end.',
      '- **Rizovor**: tasks the platform handles automatically.',
      '- **Shared**: customer configures, Rizovor enforces / records / surfaces.',
    ].join('\n'),
    SECTIONS.map(renderSection).join('\n\n---\n\n'),
    [
      '## (Demo truncation)',
      '',
      'The full matrix covers all 14 NIST 800-171 control families across 110 controls, with the same Customer / Rizovor / Shared breakdown plus the Tier-1 vs Tier-2 deployment guidance and the SSP authoring checklist.',
      '',
      "Contact us if you'd like to see the full document during your evaluation.",
    ].join('\n'),
  ].join('\n\n') + '\n';
}
