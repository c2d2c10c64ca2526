const ROLES = [
  { key: 'incident-commander', name: 'Incident Commander', description: 'Owns decisions and the timeline.' },
  { key: 'it-ops', name: 'IT Ops', description: 'Contains and restores systems.' },
  { key: 'security-analyst', name: 'Security Analyst', description: 'Investigates and scopes the incident.' },
  { key: 'comms', name: 'Comms', description: 'Internal and external communication.' },
  { key: 'legal-hr', name: 'Legal/HR', description: 'Notification duties and personnel matters.' },
  { key: 'executive-sponsor', name: 'Executive Sponsor', description: 'Business risk and approvals.' },
];

const prompts = (text: Record<string, string>) => text;

export function buildTabletopScenarios() {
  return {
    roles: ROLES,
    scenarios: [
      {
        key: 'ransomware-file-server',
        title: 'Ransomware on the engineering file server',
        description: 'Encrypted CUI drawings and a ransom note on a Monday morning.',
        estimatedMinutes: 60,
        cmmcMapping: ['IR.L2-3.6.1', 'IR.L2-3.6.2', 'IR.L2-3.6.3'],
        objectives: ['Exercise detection and escalation', 'Decide on containment', 'Meet the 72-hour DoD reporting duty'],
        modules: [
          { key: 'detect', name: 'Detection' },
          { key: 'contain', name: 'Containment' },
          { key: 'recover', name: 'Recovery and reporting' },
        ],
        injects: [
          {
            id: 'inj-1',
            title: 'Helpdesk calls pile up',
            module: 'detect',
            simulatedTime: 'Monday 07:45',
            narrative: '<p>Three engineers report that drawings on the file server no longer open. A text file named README-RESTORE sits in every folder.</p>',
            prompts: prompts({ 'incident-commander': 'Do you declare an incident?', 'security-analyst': 'What do you check first?' }),
            roleGuidance: prompts({ 'it-ops': 'Think about isolating the server without destroying evidence.' }),
            facilitatorNotes: 'Let the team debate before revealing the alert in the next inject.',
          },
          {
            id: 'inj-2',
            title: 'Defender raises a high-severity alert',
            module: 'contain',
            simulatedTime: 'Monday 08:10',
            narrative: '<p>Defender flags lateral movement from WS-STAFF-02 to the file server.</p>',
            prompts: prompts({ 'it-ops': 'How do you contain WS-STAFF-02?', comms: 'What do you tell staff?' }),
            roleGuidance: prompts({ 'legal-hr': 'Does the DFARS reporting clock start now?' }),
            facilitatorNotes: 'Expect device isolation and a staff notice.',
          },
          {
            id: 'inj-3',
            title: 'Restore and report',
            module: 'recover',
            simulatedTime: 'Tuesday 14:00',
            narrative: '<p>Backups from Sunday night are intact. The prime contractor asks for a status update.</p>',
            prompts: prompts({ 'executive-sponsor': 'Do you approve the restore plan?', 'legal-hr': 'Who files the DoD report?' }),
            roleGuidance: prompts({}),
            facilitatorNotes: 'Close with lessons learned for the after-action report.',
          },
        ],
      },
    ],
  };
}
