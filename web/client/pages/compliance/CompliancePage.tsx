import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function CompliancePage() {
  return <PageHeader title="CMMC L2 Compliance Workbench" />;
}
