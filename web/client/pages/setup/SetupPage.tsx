import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function SetupPage() {
  return <PageHeader title="Setup & Onboarding" />;
}
