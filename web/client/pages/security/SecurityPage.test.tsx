import { screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { api, type SecureScore, type SecurityRecommendation } from '../../frame';
import { userWith } from '../../frame/test/fixtures';
import { renderWithApp, stubApi } from '../../frame/test/renderWithApp';
import { SecurityPage } from './SecurityPage';

vi.setConfig({ testTimeout: 30_000 });

const recommendation: SecurityRecommendation = { id: 'r1', recommendationName: 'Enable Attack Surface Reduction rules', exposedMachinesCount: 2, remediationType: 'ConfigurationChange' };

const stubReads = (score: SecureScore) =>
  stubApi({
    getSecurityRecommendations: [recommendation],
    getSecurityAlerts: [{ id: 'a1', title: 'Malware', severity: 'critical', status: 'resolved', category: 'Malware' }],
    getTopExposedDevices: [],
    getSecurityDevices: [
      { id: 'd1', deviceName: 'WS-1', complianceState: 'noncompliant' },
      { id: 'd2', deviceName: 'WS-2', complianceState: 'noncompliant' },
      { id: 'd3', deviceName: 'WS-3', complianceState: 'compliant' },
    ],
    getExposureScore: new Error('Defender down'),
    getSecureScore: score,
    getGroups: [{ id: 'g1', displayName: 'Pilot' }],
    getSetup: { intuneGroupId: 'g1' },
    getSecurityDeploymentHistory: [],
    preflightSecurityPolicy: { exactMatches: [], existing: [] },
    getAlertActions: { categoryActions: [{ kind: 'deploy', label: 'ASR rules', deployKey: 'createAsrPolicy' }, { kind: 'scan', label: 'Quick scan', scanType: 'quick' }], universalActions: [] },
  });

describe('security center', () => {
  it('shows "-" for a zero maximum score and a failed exposure read, and counts a resolved critical alert', async () => {
    stubReads({ currentScore: 10, maxScore: 0 });
    renderWithApp(<SecurityPage />);
    const critical = await screen.findByRole('button', { name: /Critical Alerts/ });
    expect(await within(critical).findByText('1')).toBeInTheDocument();
    expect(screen.getAllByText('-').length).toBeGreaterThanOrEqual(3);
    expect(screen.queryByText(/NaN|Infinity/)).toBeNull();
  });

  it('counts non-compliant devices with the tiles, and names codes in words', async () => {
    stubReads({ currentScore: 10, maxScore: 20 });
    renderWithApp(<SecurityPage />);
    const nonCompliant = await screen.findByRole('button', { name: /Non-Compliant/ });
    expect(await within(nonCompliant).findByText('2')).toBeInTheDocument();
    expect(screen.getByRole('tab', { name: /Recommendations/ })).toHaveAttribute('aria-selected', 'true');
    expect(await screen.findByText('Configuration change')).toBeInTheDocument();
    expect(screen.queryByText('ConfigurationChange')).toBeNull();
  });

  it('resets the group chosen from the setup when a plan opens', async () => {
    stubReads({ currentScore: 50, maxScore: 100 });
    stubApi({ getAdvancedRemediations: [{ key: 'k', name: 'Audit' }] });
    const { user } = renderWithApp(<SecurityPage />);
    await screen.findByRole('button', { name: 'Enable Attack Surface Reduction rules' });
    await user.click(screen.getByRole('button', { name: 'Advanced Remediations' }));
    const advanced = screen.getByRole('dialog', { name: 'Advanced Remediations' });
    expect(await within(advanced).findByText('Audit')).toBeInTheDocument();
    expect(within(advanced).getByLabelText('Target group')).toHaveValue('g1');
    await user.click(within(advanced).getByRole('button', { name: 'Close' }));
    await user.click(screen.getByRole('button', { name: 'Enable Attack Surface Reduction rules' }));
    const plan = screen.getByRole('dialog', { name: 'Remediation Plan' });
    expect(within(plan).getByLabelText('Assign to Group (optional)')).toHaveValue('');
    expect(await within(plan).findByText('✓ No overlapping policies detected in your tenant - safe to deploy.')).toBeInTheDocument();
    expect(api.preflightSecurityPolicy).toHaveBeenCalledWith({ deployKey: 'createAsrPolicy' });
  });

  it.each([
    ['securityQueue', false, ['Request']],
    ['securityDeploy', true, ['Deploy', 'Run Scan']],
    ['complianceView', false, []],
  ] as const)('with %s: plan opens %s, alert buttons %j', async (flag, opensPlan, buttons) => {
    stubReads({ currentScore: 50, maxScore: 100 });
    const { user } = renderWithApp(<SecurityPage />, { user: userWith(flag) });
    const name = await screen.findByText('Enable Attack Surface Reduction rules');
    await user.click(name);
    expect(screen.queryByRole('dialog', { name: 'Remediation Plan' }) !== null).toBe(opensPlan);
    if (opensPlan) await user.click(within(screen.getByRole('dialog', { name: 'Remediation Plan' })).getAllByRole('button', { name: 'Close' })[0]);
    await user.click(screen.getByRole('tab', { name: /^Alerts/ }));
    await user.click(screen.getByRole('button', { name: /Malware/ }));
    await screen.findByText('ASR rules');
    const actions = within(screen.getByText('ASR rules').closest('ul') as HTMLElement);
    expect(actions.queryAllByRole('button').map((b) => b.textContent?.trim())).toEqual(buttons);
  });
});
