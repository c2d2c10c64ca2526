import type { TourStep } from '../../frame';

export const poamTutorialSteps: TourStep[] = [
  {
    title: 'What is a POA&M?',
    body: "Plan of Action & Milestones - a CMMC L2 / 800-171A required artifact. For every control you can't fully implement today, document the deficiency, the plan to close it, who owns it, and when.",
  },
  {
    title: 'Compliance Status',
    target: '[data-tour="poam-compliance"]',
    body: 'Pulled live from the Compliance Center. Shows N of 110 controls implemented and how many gaps are tracked here in POA&M. Click the implemented count to jump to the workbench.',
  },
  {
    title: 'Auto-Create from Gaps',
    target: '[data-tour="poam-autocreate"]',
    body: 'One click creates a POA&M item for every non-implemented control that does not already have an open entry. Then you go through and refine each one.',
  },
  {
    title: 'Stats Tiles',
    target: '[data-tour="poam-stats"]',
    body: 'Open count, Overdue count (target date passed without closure), and High/Critical Open count. The latter two go red when you have something to chase.',
  },
  {
    title: 'Filters',
    target: '[data-tour="poam-filters"]',
    body: 'Open is the working view. Closed (Complete, Risk Accepted, Deferred) keeps the paper trail visible to assessors. All shows everything.',
  },
  {
    title: 'New Item',
    target: '[data-tour="poam-new"]',
    body: "Manually add a POA&M item. You'll fill in control ID, title, description, severity, status, target date, owner, and remediation plan.",
  },
  {
    title: 'Export',
    target: '[data-tour="poam-export"]',
    body: 'CSV export goes straight into your SSP package. The Assessor Evidence Bundle on the Compliance page also includes the full POA&M.',
  },
];
