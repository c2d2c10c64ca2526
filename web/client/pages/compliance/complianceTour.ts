import type { TourStep } from '../../frame';

const at = (id: string) => `[data-tour="${id}"]`;

export const complianceTutorial: { title: string; steps: TourStep[] } = {
  title: 'Compliance Workbench Tutorial',
  steps: [
    {
      title: 'Stats Header',
      target: at('compliance-stats'),
      body: 'At-a-glance: how many of the 110 CMMC L2 controls are Complete, In Progress, Not Started, or N/A. Watch this percentage climb as you knock out gaps.',
    },
    {
      title: 'Auto-Verify',
      target: at('compliance-autoverify'),
      body: 'Rizovor runs scriptable verification against Microsoft Graph for any control with an automatable check. Pass / Partial / Fail rolls into each control row.',
    },
    {
      title: 'Tabs',
      target: at('compliance-tabs'),
      body: 'Controls is the per-control workbench. POA&M, Policies, Procedures, and SSP are wired in here too so all CMMC artifacts live in one place.',
    },
    {
      title: 'Filters',
      target: at('compliance-filters'),
      body: 'Filter by status, family, or search by control ID / keyword. Useful when you want to focus on just open AC items, just IR, etc.',
    },
    {
      title: 'Per-Control Card',
      target: at('compliance-card-first'),
      body: 'Each control card shows the control text, current status, evidence files, deployment history (any Graph deploys tied to it), and policy/procedure documents.',
    },
    {
      title: 'Assessor Evidence Bundle',
      target: at('compliance-bundle'),
      body: 'One click downloads a complete evidence ZIP - audit log, compliance logs, deployment history, update history, control state, POA&M, users, and an INDEX.md mapping each file to controls. Hand to your assessor.',
    },
  ],
};
