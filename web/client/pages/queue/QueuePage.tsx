import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function QueuePage() {
  return <PageHeader title="Review Queue" />;
}
