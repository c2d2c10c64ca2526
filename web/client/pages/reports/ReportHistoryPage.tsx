import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function ReportHistoryPage() {
  return <PageHeader title="Report History" />;
}
