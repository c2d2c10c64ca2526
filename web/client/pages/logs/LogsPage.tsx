import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function LogsPage() {
  return <PageHeader title="Compliance Logs" />;
}
