import { act, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { api, type PimApprovals } from '../../frame';
import { userWith } from '../../frame/test/fixtures';
import { renderWithApp, stubApi } from '../../frame/test/renderWithApp';
import { PimPage } from './PimPage';
import { noApprovalStep } from './pimRequest';

vi.setConfig({ testTimeout: 20_000 });

const approvals: PimApprovals = {
  assignmentRequests: [{ approvalId: 'a-1', stepId: 's-1', principal: { displayName: 'Riley' }, roleDefinition: { displayName: 'Security Reader' }, action: 'AdminAssign' }],
  eligibilityRequests: [{ approvalId: 'e-1', principal: { displayName: 'Taylor' }, roleDefinition: { displayName: 'Global Reader' } }],
};
const linked = { linked: true, upn: 'me@tenant.example' };

afterEach(() => vi.useRealTimers());

describe('PIM Approvals', () => {
  it('refuses a request without an approval step and sends nothing', async () => {
    stubApi({ entraStatus: linked, getPendingPimApprovals: approvals, approvePim: { ok: true } });
    const { user } = renderWithApp(<PimPage />);
    await user.click(await screen.findByRole('button', { name: 'Approve Taylor → Global Reader' }));
    expect(screen.getByText(noApprovalStep)).toBeInTheDocument();
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(api.approvePim).not.toHaveBeenCalled();
  });

  it.each([
    ['Approve', 'Approved by PIM approver'],
    ['Deny', 'Denied'],
  ] as const)('%s asks for a justification with its default and sends it', async (decision, justification) => {
    stubApi({ entraStatus: linked, getPendingPimApprovals: approvals, approvePim: { ok: true } });
    const { user } = renderWithApp(<PimPage />);
    await user.click(await screen.findByRole('button', { name: `${decision} Riley → Security Reader` }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByLabelText(`${decision} - enter justification:`)).toHaveValue(justification);
    await user.click(within(dialog).getByRole('button', { name: decision }));
    await waitFor(() => expect(api.approvePim).toHaveBeenCalledWith('a-1', 's-1', { decision, justification }));
  });

  it('cancelling the justification sends nothing', async () => {
    stubApi({ entraStatus: linked, getPendingPimApprovals: approvals, approvePim: { ok: true } });
    const { user } = renderWithApp(<PimPage />);
    await user.click(await screen.findByRole('button', { name: 'Deny Riley → Security Reader' }));
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Cancel' }));
    expect(api.approvePim).not.toHaveBeenCalled();
  });

  it('shows a user without the approver flag the notice above the link box and the lists', async () => {
    stubApi({ entraStatus: linked, getPendingPimApprovals: approvals });
    renderWithApp(<PimPage />, { user: userWith('guestInvite') });
    expect(await screen.findByText(/You don't have the PIM approver permission/)).toBeInTheDocument();
    // The notice comes from the user's flags at once; the link box and the lists come with their answers.
    expect(await screen.findByText('Linked to me@tenant.example')).toBeInTheDocument();
    expect(await screen.findByText('Pending Assignment Requests (1)')).toBeInTheDocument();
  });

  it('hides the lists\' error while the link is stale and offers a new link', async () => {
    stubApi({ entraStatus: { ...linked, stale: true }, getPendingPimApprovals: new Error('invalid_grant') });
    renderWithApp(<PimPage />);
    expect(await screen.findByText('Re-link required')).toBeInTheDocument();
    expect(screen.queryByText('invalid_grant')).not.toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Link Entra Account' })).toBeInTheDocument();
  });

  it('links through the device code: shows the code, asks every 3 seconds, then refreshes the user', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    let linkedNow = false;
    const status = vi.fn().mockResolvedValueOnce({ status: 'pending' }).mockImplementation(async () => {
      linkedNow = true;
      return { status: 'complete' };
    });
    stubApi({
      entraStatus: async () => (linkedNow ? linked : { linked: false }),
      getPendingPimApprovals: { assignmentRequests: [], eligibilityRequests: [] },
      entraDeviceCodeStart: { sessionId: 'sess-1', userCode: 'ABCD-1234', verificationUri: 'https://login.example/device' },
      entraDeviceCodeStatus: status,
    });
    const { user, session } = renderWithApp(<PimPage />);
    await user.click(await screen.findByRole('button', { name: 'Link Entra Account' }));
    expect(await screen.findByText('ABCD-1234')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'https://login.example/device' })).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(3000));
    expect(status).toHaveBeenCalledWith('sess-1');
    await act(() => vi.advanceTimersByTimeAsync(3000));
    expect(await screen.findByText('Linked to me@tenant.example')).toBeInTheDocument();
    expect(screen.queryByText('ABCD-1234')).not.toBeInTheDocument();
    expect(session.refreshUser).toHaveBeenCalled();
    expect(screen.getAllByText('None pending.')).toHaveLength(2);
  });

  it('stops asking when the sign-in is cancelled', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    stubApi({
      entraStatus: { linked: false },
      entraDeviceCodeStart: { sessionId: 'sess-1', userCode: 'ABCD-1234' },
      entraDeviceCodeStatus: { status: 'pending' },
    });
    const { user } = renderWithApp(<PimPage />);
    await user.click(await screen.findByRole('button', { name: 'Link Entra Account' }));
    await screen.findByText('ABCD-1234');
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    await act(() => vi.advanceTimersByTimeAsync(30_000));
    expect(api.entraDeviceCodeStatus).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Link Entra Account' })).toBeInTheDocument();
  });
});
