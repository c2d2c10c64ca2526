import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function PartnersPage() {
  return <PageHeader title="Trusted Partners" />;
}
