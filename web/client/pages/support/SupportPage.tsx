import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function SupportPage() {
  return <PageHeader title="Contact Support" />;
}
