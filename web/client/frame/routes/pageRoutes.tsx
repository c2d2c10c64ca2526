import type { ComponentType } from 'react';
import { AboutPage } from '../../pages/about/AboutPage';
import { AdminPage } from '../../pages/admin/AdminPage';
import { CompliancePage } from '../../pages/compliance/CompliancePage';
import { DashboardPage } from '../../pages/dashboard/DashboardPage';
import { DocumentsPage } from '../../pages/documents/DocumentsPage';
import { GuestsPage } from '../../pages/guests/GuestsPage';
import { JmlPage } from '../../pages/jml/JmlPage';
import { LogsPage } from '../../pages/logs/LogsPage';
import { PartnersPage } from '../../pages/partners/PartnersPage';
import { PimPage } from '../../pages/pim/PimPage';
import { PoamPage } from '../../pages/poam/PoamPage';
import { QueuePage } from '../../pages/queue/QueuePage';
import { ReportHistoryPage } from '../../pages/reports/ReportHistoryPage';
import { ReportsPage } from '../../pages/reports/ReportsPage';
import { SecurityPage } from '../../pages/security/SecurityPage';
import { SetupPage } from '../../pages/setup/SetupPage';
import { SoftwarePage } from '../../pages/software/SoftwarePage';
import { SupportPage } from '../../pages/support/SupportPage';
import { TrainingPage } from '../../pages/training/TrainingPage';
import { UpdatesPage } from '../../pages/updates/UpdatesPage';

// Every signed-in path and its page. Routes are not gated: pages and the server enforce rights.
export const pageRoutes: { path: string; page: ComponentType }[] = [
  { path: '/', page: DashboardPage },
  { path: '/reports', page: ReportsPage },
  { path: '/reports/:typeId', page: ReportHistoryPage },
  { path: '/software', page: SoftwarePage },
  { path: '/security', page: SecurityPage },
  { path: '/compliance', page: CompliancePage },
  { path: '/documents', page: DocumentsPage },
  { path: '/queue', page: QueuePage },
  { path: '/pim', page: PimPage },
  { path: '/guests', page: GuestsPage },
  { path: '/partners', page: PartnersPage },
  { path: '/logs', page: LogsPage },
  { path: '/admin', page: AdminPage },
  { path: '/setup', page: SetupPage },
  { path: '/updates', page: UpdatesPage },
  { path: '/poam', page: PoamPage },
  { path: '/about', page: AboutPage },
  { path: '/support', page: SupportPage },
  { path: '/training', page: TrainingPage },
  { path: '/jml', page: JmlPage },
];
