import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function DocumentsPage() {
  return <PageHeader title="Documents" />;
}
