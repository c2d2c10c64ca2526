import { screen, waitFor, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { api, type OnboardingTasks } from '../../frame';
import { defaultAppConfig } from '../../frame/appConfig';
import { renderWithApp, stubApi } from '../../frame/test/renderWithApp';
import { userWith } from '../../frame/test/fixtures';
import { DashboardPage } from './DashboardPage';

// Role queries in jsdom are slow on a shared, busy machine; a whole page render can pass the default 5 s.
vi.setConfig({ testTimeout: 20_000 });

const reports = [
  { id: 'monthly-vulnerability', label: 'Monthly Vulnerability Attestation', controls: ['SI.L2-3.14.1', 'RA.L2-3.11.2'], count: 1, latest: { mtime: '2026-04-01T10:00:00Z' } },
  { id: 'incident-summary', label: 'Incident Summary', controls: ['IR.L2-3.6.1'], count: 0 },
];

function stubOperations() {
  stubApi({
    getReportSummary: reports,
    getSecureScore: { currentScore: 78, maxScore: 100 },
    getExposureScore: { score: 24 },
    getSecurityAlerts: [{ id: 'a1', severity: 'High' }, { id: 'a2', severity: 'high' }, { id: 'a3', severity: 'low' }, { id: 'a4' }],
    getQueue: [{ id: 1 }, { id: 2 }] as never,
    getControls: {
      families: {},
      controls: [
        { id: 'AC.L2-3.1.1', state: { status: 'complete' } },
        { id: 'AC.L2-3.1.2', state: { status: 'in-progress' } },
      ],
    } as never,
  });
}

const tileOf = (label: string) => screen.getByText(label).closest('button, div.card') as HTMLElement;

describe('operations dashboard', () => {
  it('fills the tiles, severity row and report list from the six answers', async () => {
    stubOperations();
    const { user, location } = renderWithApp(<DashboardPage />);
    expect(screen.getByRole('heading', { name: 'Welcome back, Ada Admin' })).toBeInTheDocument();
    expect(await screen.findByText('Monthly Vulnerability Attestation')).toBeInTheDocument();
    expect(api.getQueue).toHaveBeenCalledWith('pending');
    expect(within(tileOf('Pending Approvals')).getByText('Review requests')).toBeInTheDocument();
    expect(within(tileOf('CMMC Progress')).getByText('50%')).toBeInTheDocument();
    expect(within(tileOf('Total Reports')).getByText('2 types')).toBeInTheDocument();
    expect(within(tileOf('Secure Score')).getByText('78% of max')).toBeInTheDocument();
    expect(within(tileOf('Exposure Score')).getByText('Medium risk')).toBeInTheDocument();
    expect(screen.getByTestId('severity-high')).toHaveTextContent('2');
    expect(screen.getByTestId('severity-low')).toHaveTextContent('1');
    expect(screen.getByTestId('severity-critical')).toHaveTextContent('0');
    expect(screen.getByText('SI.L2-3.14.1 · RA.L2-3.11.2')).toBeInTheDocument();
    expect(screen.getByText('1 file')).toBeInTheDocument();
    expect(screen.getByText('No files yet')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: /Incident Summary/ })).toHaveAttribute('href', '/reports/incident-summary');
    expect(screen.getByRole('link', { name: /^High/ })).toHaveAttribute('href', '/security');
    expect(screen.getByRole('link', { name: /Run a Report Now/ })).toHaveAttribute('href', '/reports');
    // One 5-point requirement met, the other 109 open or without a record: -203 + 5.
    expect(within(tileOf('SPRS Score')).getByText('-198')).toBeInTheDocument();
    expect(within(tileOf('SPRS Score')).getByText('No SSP: cannot be posted')).toBeInTheDocument();
    await user.click(screen.getByText('Incident Summary'));
    expect(location()).toBe('/reports/incident-summary');
  });

  it('leads the SPRS Score tile to the compliance page, and shows it only to those who see compliance', async () => {
    stubOperations();
    const { user, location, unmount } = renderWithApp(<DashboardPage />);
    await user.click(await screen.findByRole('button', { name: /SPRS Score/ }));
    expect(location()).toBe('/compliance');
    unmount();
    renderWithApp(<DashboardPage />, { user: userWith('jmlView') });
    expect(await screen.findByText('Pending Approvals')).toBeInTheDocument();
    expect(screen.queryByText('SPRS Score')).not.toBeInTheDocument();
  });

  it.each([
    ['Demo Corporation', 'Demo Corporation · CMMC Level 2 Compliance Dashboard'],
    ['', 'CMMC Level 2 Compliance Dashboard'],
  ])('names the company %j in the subtitle only when there is one', async (companyName, subtitle) => {
    stubOperations();
    window.__APP_CONFIG__ = { ...defaultAppConfig, companyName };
    try {
      renderWithApp(<DashboardPage />);
      expect(await screen.findByText(subtitle)).toBeInTheDocument();
    } finally {
      delete window.__APP_CONFIG__;
    }
  });

  it('swallows every failure and shows the no-data states', async () => {
    const denied = new Error('Forbidden');
    stubApi({
      getReportSummary: denied,
      getSecureScore: denied,
      getExposureScore: denied,
      getSecurityAlerts: denied,
      getQueue: denied,
      getControls: denied,
    });
    renderWithApp(<DashboardPage />, { user: userWith('jmlView') });
    expect(await screen.findByText('Queue empty')).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByText('Loading...', { selector: 'p' })).not.toBeInTheDocument());
    expect(within(tileOf('Secure Score')).getByText('Not available')).toBeInTheDocument();
    expect(within(tileOf('Exposure Score')).getByText('Requires MDE permissions')).toBeInTheDocument();
    expect(within(tileOf('CMMC Progress')).getByText('-')).toBeInTheDocument();
    expect(within(tileOf('Total Reports')).getByText('0 types')).toBeInTheDocument();
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });
});

const tasks: OnboardingTasks = {
  summary: { done: 1, total: 3, percent: 33 },
  categories: [
    { key: 'hr', label: 'HR & paperwork' },
    { key: 'policies', label: 'Policies to acknowledge' },
    { key: 'training', label: 'Training' },
  ],
  tasks: [
    { key: 'hr-forms', category: 'hr', title: 'Return your forms', status: 'done', kind: 'external', attestedAt: '2026-03-01T09:00:00Z', attestedBy: 'casey', username: 'casey', body: '<p>Forms</p>' },
    {
      key: 'aup',
      category: 'policies',
      title: 'Read the Acceptable Use Policy',
      status: 'open',
      kind: 'policy',
      body: '<p>{{companyName}} rules.</p><img src=x onerror="window.hacked=1">',
      cmmcMapping: ['AC.L2-3.1.1'],
      actionLabel: 'I have read and accept',
      username: 'casey',
    },
    { key: 'course', category: 'training', title: 'Pass the course', status: 'open', kind: 'auto', body: '<p>Ticks itself.</p>', username: 'casey' },
  ],
};

describe('onboarding home', () => {
  it('greets, shows progress and the grouped checklist', async () => {
    stubApi({ getMyOnboardingTasks: tasks });
    renderWithApp(<DashboardPage />, { user: userWith() });
    expect(await screen.findByText('1 of 3 tasks complete')).toBeInTheDocument();
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent(/^Good (morning|afternoon|evening), Casey$/);
    expect(screen.getByText("Welcome to your new role. Here's what to get done as you get set up.")).toBeInTheDocument();
    expect(screen.getByText('33%')).toBeInTheDocument();
    expect(screen.getByText('HR & paperwork').closest('h2')).toHaveTextContent('1 of 1');
    expect(screen.getByText(/^Completed /)).not.toHaveTextContent(' by ');
    expect(screen.getByText('Auto-completes when you finish the matching activity')).toBeInTheDocument();
    expect(screen.getByText('Questions? Reach out to your manager or the company helpdesk.')).toBeInTheDocument();
  });

  it('shows the caught-up card when everything is signed off', async () => {
    stubApi({ getMyOnboardingTasks: { ...tasks, summary: { done: 3, total: 3, percent: 100 } } });
    renderWithApp(<DashboardPage />, { user: userWith() });
    expect(await screen.findByText('You are all caught up')).toBeInTheDocument();
    expect(screen.getByText('All onboarding items are signed off. Welcome aboard!')).toBeInTheDocument();
  });

  it('replaces the page with the error of a failed load, with a retry that loads again', async () => {
    stubApi({ getMyOnboardingTasks: new Error('Onboarding is not configured') });
    const { user } = renderWithApp(<DashboardPage />, { user: userWith() });
    expect(await screen.findByRole('alert')).toHaveTextContent('Onboarding is not configured');
    expect(screen.queryByText(/tasks complete/)).not.toBeInTheDocument();
    stubApi({ getMyOnboardingTasks: tasks });
    await user.click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText('1 of 3 tasks complete')).toBeInTheDocument();
  });

  it('signs a policy off once, closes the dialog and reloads', async () => {
    let finish: (v: Record<string, unknown>) => void = () => {};
    stubApi({ getMyOnboardingTasks: tasks, attestOnboardingTask: () => new Promise((r) => (finish = r)) });
    const { user } = renderWithApp(<DashboardPage />, { user: userWith() });
    await user.click(await screen.findByText('Read the Acceptable Use Policy'));
    const dialog = await screen.findByRole('dialog');
    expect(await within(dialog).findByText('your organization rules.')).toBeInTheDocument();
    expect(dialog.querySelector('img')?.getAttribute('onerror')).toBeNull();
    expect(within(dialog).getByText('AC.L2-3.1.1')).toBeInTheDocument();
    const sign = within(dialog).getByRole('button', { name: 'I have read and accept' });
    await user.dblClick(sign);
    expect(sign).toHaveAttribute('aria-disabled', 'true');
    expect(sign).toHaveFocus();
    expect(api.attestOnboardingTask).toHaveBeenCalledTimes(1);
    expect(api.attestOnboardingTask).toHaveBeenCalledWith('aup');
    finish({ ok: true });
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    await waitFor(() => expect(api.getMyOnboardingTasks).toHaveBeenCalledTimes(2));
  });

  it('keeps the dialog open with the message when the sign-off fails, and reloads on Close', async () => {
    stubApi({ getMyOnboardingTasks: tasks, attestOnboardingTask: new Error('Task already attested') });
    const { user } = renderWithApp(<DashboardPage />, { user: userWith() });
    await user.click(await screen.findByText('Read the Acceptable Use Policy'));
    await user.click(await screen.findByRole('button', { name: 'I have read and accept' }));
    expect(await within(screen.getByRole('dialog')).findByText('Task already attested')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'I have read and accept' })).toBeEnabled();
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    await waitFor(() => expect(api.getMyOnboardingTasks).toHaveBeenCalledTimes(2));
  });

  it('offers no sign-off for an open auto task, and names the done state with its time', async () => {
    stubApi({ getMyOnboardingTasks: tasks });
    const { user } = renderWithApp(<DashboardPage />, { user: userWith() });
    await user.click(await screen.findByText('Pass the course'));
    expect(within(await screen.findByRole('dialog')).getByText('Auto-completes elsewhere')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'I have done this' })).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Close' }));
    await user.click(screen.getByText('Return your forms'));
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('Done')).toBeInTheDocument();
    expect(within(dialog).getByText(`You completed this on ${new Date('2026-03-01T09:00:00Z').toLocaleString()}`)).toBeInTheDocument();
  });
});
