import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function JmlPage() {
  return <PageHeader title="Joiner / Mover / Leaver" />;
}
