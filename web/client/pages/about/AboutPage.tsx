import { PageHeader } from '../../frame';

// Not built yet: shows its title only.
export function AboutPage() {
  return <PageHeader title="About / Help" />;
}
