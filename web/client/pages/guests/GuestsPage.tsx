import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function GuestsPage() {
  return <PageHeader title="Guest Access" />;
}
