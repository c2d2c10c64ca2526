import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function UpdatesPage() {
  return <PageHeader title="Updates" />;
}
