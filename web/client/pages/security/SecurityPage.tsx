import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function SecurityPage() {
  return <PageHeader title="Security Center" />;
}
