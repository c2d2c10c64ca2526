import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function AdminPage() {
  return <PageHeader title="Administration" />;
}
