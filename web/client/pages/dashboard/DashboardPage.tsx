import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function DashboardPage() {
  return <PageHeader title="Dashboard" />;
}
