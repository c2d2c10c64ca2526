import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function PimPage() {
  return <PageHeader title="PIM Approvals" />;
}
