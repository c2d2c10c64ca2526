import { render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import { adminEntries, footerEntries, primaryEntries } from '../layout/navEntries';
import { SessionContext, type Session } from '../session/SessionContext';
import type { CurrentUser, PermissionFlag } from '../api';
import { adminUser } from '../test/fixtures';
import { TourProvider } from '../tour/TourContext';
import { sidebarLinkSelector, welcomeTourSteps } from '../tour/welcomeTour';
import { AppRoutes } from './AppRoutes';
import { pageRegistry } from './pageRegistry';
import { pageTable } from './pageTable';

// Each page module answers with its export's name, so a route that loads the wrong module or export shows.
const { stand } = vi.hoisted(() => ({ stand: (name: string) => ({ [name]: () => `page ${name}` }) }));
vi.mock('../../pages/dashboard/DashboardPage', () => stand('DashboardPage'));
vi.mock('../../pages/training/TrainingPage', () => stand('TrainingPage'));
vi.mock('../../pages/reports/ReportsPage', () => stand('ReportsPage'));
vi.mock('../../pages/reports/ReportHistoryPage', () => stand('ReportHistoryPage'));
vi.mock('../../pages/logs/LogsPage', () => stand('LogsPage'));
vi.mock('../../pages/poam/PoamPage', () => stand('PoamPage'));
vi.mock('../../pages/jml/JmlPage', () => stand('JmlPage'));
vi.mock('../../pages/software/SoftwarePage', () => stand('SoftwarePage'));
vi.mock('../../pages/security/SecurityPage', () => stand('SecurityPage'));
vi.mock('../../pages/queue/QueuePage', () => stand('QueuePage'));
vi.mock('../../pages/pim/PimPage', () => stand('PimPage'));
vi.mock('../../pages/guests/GuestsPage', () => stand('GuestsPage'));
vi.mock('../../pages/partners/PartnersPage', () => stand('PartnersPage'));
vi.mock('../../pages/admin/AdminPage', () => stand('AdminPage'));
vi.mock('../../pages/compliance/CompliancePage', () => stand('CompliancePage'));
vi.mock('../../pages/documents/DocumentsPage', () => stand('DocumentsPage'));
vi.mock('../../pages/updates/UpdatesPage', () => stand('UpdatesPage'));
vi.mock('../../pages/setup/SetupPage', () => stand('SetupPage'));
vi.mock('../../pages/support/SupportPage', () => stand('SupportPage'));
vi.mock('../../pages/about/AboutPage', () => stand('AboutPage'));
vi.mock('../login/LoginRoute', () => stand('LoginRoute'));
// The layout's bell and welcome tour are not what this test is about.
vi.mock('../layout/NotificationBell', () => ({ NotificationBell: () => null }));

// The client's route table: path, an address on it, and the page it shows.
const routeTable: [path: string, address: string, page: string][] = [
  ['/', '/', 'DashboardPage'],
  ['/reports', '/reports', 'ReportsPage'],
  ['/reports/:typeId', '/reports/weekly-summary', 'ReportHistoryPage'],
  ['/software', '/software', 'SoftwarePage'],
  ['/security', '/security', 'SecurityPage'],
  ['/compliance', '/compliance', 'CompliancePage'],
  ['/documents', '/documents', 'DocumentsPage'],
  ['/queue', '/queue', 'QueuePage'],
  ['/pim', '/pim', 'PimPage'],
  ['/guests', '/guests', 'GuestsPage'],
  ['/partners', '/partners', 'PartnersPage'],
  ['/logs', '/logs', 'LogsPage'],
  ['/admin', '/admin', 'AdminPage'],
  ['/setup', '/setup', 'SetupPage'],
  ['/updates', '/updates', 'UpdatesPage'],
  ['/poam', '/poam', 'PoamPage'],
  ['/about', '/about', 'AboutPage'],
  ['/support', '/support', 'SupportPage'],
  ['/training', '/training', 'TrainingPage'],
  ['/jml', '/jml', 'JmlPage'],
];

function renderRoutes(address: string, user: CurrentUser | null = adminUser) {
  localStorage.setItem('rizovor.sidebarTour.completed', '1');
  const session: Session = { user, loading: false, login: vi.fn(), logout: vi.fn(), refreshUser: vi.fn() };
  return render(
    <SessionContext.Provider value={session}>
      <MemoryRouter initialEntries={[address]}>
        <TourProvider>
          <AppRoutes />
        </TourProvider>
      </MemoryRouter>
    </SessionContext.Provider>,
  );
}

describe('the page registry', () => {
  it('registers every path of the route table once', () => {
    expect(pageTable.map((row) => row.path).sort()).toEqual(routeTable.map(([path]) => path).sort());
  });

  it.each(routeTable)('routes %s (at %s) to %s', async (_, address, page) => {
    renderRoutes(address);
    expect(await screen.findByText(`page ${page}`)).toBeInTheDocument();
  });

  it('loads the sign-in page on demand, outside the layout', async () => {
    renderRoutes('/login', null);
    expect(await screen.findByText('page LoginRoute')).toBeInTheDocument();
    expect(screen.queryByRole('navigation')).not.toBeInTheDocument();
  });

  it('lands an unknown path on the dashboard', async () => {
    renderRoutes('/no/such/page');
    expect(await screen.findByText('page DashboardPage')).toBeInTheDocument();
  });

  it('keeps the dashboard in the entry and loads every other page on demand', () => {
    const dashboard = pageRegistry.find((row) => row.path === '/');
    expect(dashboard?.page.name).toBe('DashboardPage');
    for (const row of pageRegistry.filter((r) => r.path !== '/')) expect(row.page.displayName, row.path).toMatch(/^Lazy\(\w+Page\)$/);
  });

  it('gives every sidebar link an icon and a label', () => {
    for (const entry of [...primaryEntries, ...adminEntries, ...footerEntries]) {
      expect(entry.icon, entry.to).toBeDefined();
      expect(entry.label, entry.to).not.toBe('');
    }
  });
});

describe('the page gate', () => {
  const viewer = (...flags: PermissionFlag[]): CurrentUser => ({ ...adminUser, role: 'viewer', permissions: Object.fromEntries(flags.map((f) => [f, true])) });
  const NO_ACCESS = "You don't have access to this page.";

  // [address, user, the page shown, or null for the no-access state]
  it.each<[string, CurrentUser, string | null]>([
    ['/jml', viewer(), null],
    ['/jml', viewer('jmlView'), 'JmlPage'],
    ['/jml', viewer('jmlManage', 'complianceView'), 'JmlPage'],
    ['/queue', viewer('pimApproval'), 'QueuePage'],
    ['/queue', viewer('complianceView'), null],
    ['/partners', viewer('guestInvite'), 'PartnersPage'],
    ['/reports/weekly-summary', viewer(), null],
    ['/reports/weekly-summary', viewer('complianceView'), 'ReportHistoryPage'],
    ['/admin', viewer('jmlManage', 'guestInvite', 'pimApproval'), null],
    ['/setup', viewer('securityDeploy'), null],
    ['/setup', adminUser, 'SetupPage'],
    ['/training', viewer(), 'TrainingPage'],
    ['/about', viewer(), 'AboutPage'],
  ])('at %s shows the page only past its gate', async (address, user, page) => {
    renderRoutes(address, user);
    if (page) {
      expect(await screen.findByText(`page ${page}`)).toBeInTheDocument();
      expect(screen.queryByText(NO_ACCESS)).not.toBeInTheDocument();
    } else {
      expect(await screen.findByRole('heading', { name: NO_ACCESS })).toHaveFocus();
      expect(screen.getByRole('link', { name: 'Go to the Dashboard' })).toHaveAttribute('href', '/');
      expect(screen.queryByText(/^page /)).not.toBeInTheDocument();
    }
  });
});

describe('navigation from the registry', () => {
  it('lists the sidebar sections in the registry order, linking each to its page', () => {
    const links = (entries: typeof primaryEntries) => entries.map((e) => [e.label, e.to]);
    expect(links(primaryEntries)).toEqual([
      ['Dashboard', '/'],
      ['Training', '/training'],
      ['Reports', '/reports'],
      ['Compliance Logs', '/logs'],
      ['POA&M', '/poam'],
      ['JML (Onboarding)', '/jml'],
      ['Software Updates', '/software'],
      ['Security Center', '/security'],
      ['Review Queue', '/queue'],
      ['PIM Approvals', '/pim'],
      ['Guest Access', '/guests'],
      ['Trusted Partners', '/partners'],
    ]);
    expect(links(adminEntries)).toEqual([
      ['Admin', '/admin'],
      ['CMMC Compliance', '/compliance'],
      ['Documents', '/documents'],
      ['Updates', '/updates'],
      ['Setup', '/setup'],
    ]);
    expect(primaryEntries.filter((e) => e.exact).map((e) => e.to)).toEqual(['/']);
  });

  it('takes the welcome tour stops from the pages, in sidebar order, each at its link', () => {
    const steps = welcomeTourSteps();
    expect(steps.map((s) => s.title)).toEqual([
      'Welcome to Rizovor',
      'Dashboard',
      'Reports',
      'Compliance Logs',
      'POA&M',
      'Software Updates',
      'Security Center',
      'Review Queue',
      'PIM Approvals',
      'Guest Access',
      'Trusted Partners',
      'Updates',
      'Setup',
      "You're ready",
    ]);
    for (const step of steps.slice(1, -1)) expect(step.target).toBe(sidebarLinkSelector(step.href!));
    expect(steps[3]).toMatchObject({ href: '/logs', target: 'aside nav a[href="/logs"]' });
    expect(steps.at(-1)?.complete).toBe(true);
  });
});
