import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function TrainingPage() {
  return <PageHeader title="Training" />;
}
