import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function ReportsPage() {
  return <PageHeader title="Reports" />;
}
