import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function SoftwarePage() {
  return <PageHeader title="Software Update Manager" />;
}
