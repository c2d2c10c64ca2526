import { useUser } from '../../frame';
import { seesOperationsDashboard } from './dashboardFace';
import { OnboardingHome } from './OnboardingHome';
import { OperationsDashboard } from './OperationsDashboard';

// The home page: the operations dashboard for those who run the programme, onboarding for everybody else.
export function DashboardPage() {
  return seesOperationsDashboard(useUser()) ? <OperationsDashboard /> : <OnboardingHome />;
}
