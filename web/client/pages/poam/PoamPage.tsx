import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function PoamPage() {
  return <PageHeader title="POA&M" />;
}
