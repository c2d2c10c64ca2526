import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { api, type Control, type ControlsAnswer } from '../../frame';
import { renderWithApp, stubApi } from '../../frame/test/renderWithApp';
import { userWith } from '../../frame/test/fixtures';
import { CompliancePage } from './CompliancePage';
import { makeControl } from './model/controlFixture';
import { AUTO_VERIFIED_KEY } from './useAutoVerify';

const families = { AC: 'Access Control', IA: 'Identification' };
const verified = { total: 4, counts: { pass: 3, partial: 0, fail: 1, unknown: 0, error: 0 }, autoCompleted: 1, autoDowngraded: 0, downgradedControls: [], timestamp: '2026-06-01T10:00:00Z' };

function stubDetails() {
  stubApi({ getControl: { ...makeControl('AC.L2-3.1.1'), evidence: [] }, getControlDocLinks: {}, getControlRequirements: {}, getControlMdeData: {} });
}

beforeEach(() => sessionStorage.clear());

describe('compliance page states', () => {
  it.each([
    ['controls not an array', { families, controls: 'none' }],
    ['no answer body', {}],
    ['controls without state', { families, controls: [{ id: 'AC.L2-3.1.1', family: 'AC' }] }],
  ])('%s shows the no-data figures instead of crashing', async (_, answer) => {
    stubApi({ getControls: answer as never, autoVerifyControls: verified });
    renderWithApp(<CompliancePage />, { user: userWith('complianceView') });
    expect(await screen.findByText('Overall Implementation Status')).toBeInTheDocument();
    expect(screen.getByTestId('compliance-percent')).toHaveTextContent('0%');
  });

  it('shows the loading state, then the error with a retry that loads again', async () => {
    let fail: (e: Error) => void = () => undefined;
    stubApi({ getControls: () => new Promise((_, reject) => (fail = reject)) });
    const { user } = renderWithApp(<CompliancePage />, { user: userWith('complianceView') });
    expect(screen.getByRole('status')).toHaveTextContent('Loading…');
    fail(new Error('Server down'));
    expect(await screen.findByText('Server down')).toBeInTheDocument();
    expect(screen.queryByText('Overall Implementation Status')).not.toBeInTheDocument();
    stubApi({ getControls: { families, controls: [] } });
    await user.click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText('Overall Implementation Status')).toBeInTheDocument();
  });
});

describe('automatic verification', () => {
  it('runs once per session for an administrator, then reloads silently', async () => {
    stubApi({ getControls: { families, controls: [] }, autoVerifyControls: verified });
    const first = renderWithApp(<CompliancePage />);
    expect(await screen.findByText('✓ 3 passed')).toBeInTheDocument();
    expect(screen.getByText('· 1 newly auto-completed')).toBeInTheDocument();
    expect(sessionStorage.getItem(AUTO_VERIFIED_KEY)).toBe('1');
    await waitFor(() => expect(api.getControls).toHaveBeenCalledTimes(2));
    first.unmount();
    renderWithApp(<CompliancePage />);
    expect(await screen.findByText('Verification runs automatically on first visit. Click below to re-run any time.')).toBeInTheDocument();
    expect(api.autoVerifyControls).toHaveBeenCalledTimes(1);
  });

  it('draws the list from the first read when verification ends before it, then reloads', async () => {
    const answers: ((answer: ControlsAnswer) => void)[] = [];
    stubApi({ getControls: () => new Promise((resolve) => answers.push(resolve)), autoVerifyControls: verified });
    renderWithApp(<CompliancePage />);
    expect(await screen.findByText('✓ 3 passed')).toBeInTheDocument();
    expect(api.getControls).toHaveBeenCalledTimes(1);
    answers[0]({ families, controls: [makeControl('AC.L2-3.1.1', {}, { status: 'in-progress' })] });
    expect(await screen.findByTestId('compliance-percent')).toHaveTextContent('0%');
    await waitFor(() => expect(api.getControls).toHaveBeenCalledTimes(2));
    answers[1]({ families, controls: [makeControl('AC.L2-3.1.1', {}, { status: 'complete' })] });
    await waitFor(() => expect(screen.getByTestId('compliance-percent')).toHaveTextContent('100%'));
  });

  it('leaves the key unset after a failure and shows the message', async () => {
    stubApi({ getControls: { families, controls: [] }, autoVerifyControls: new Error('Graph unreachable') });
    renderWithApp(<CompliancePage />);
    expect(await screen.findByText('Verification failed: Graph unreachable')).toBeInTheDocument();
    expect(sessionStorage.getItem(AUTO_VERIFIED_KEY)).toBeNull();
    expect(screen.getByRole('button', { name: 'Re-verify All' })).toBeEnabled();
  });

  it('never verifies for a standard user, who sees no bar and no bundle', async () => {
    stubApi({ getControls: { families, controls: [] }, autoVerifyControls: verified });
    renderWithApp(<CompliancePage />, { user: userWith('complianceView') });
    expect(await screen.findByText('Overall Implementation Status')).toBeInTheDocument();
    expect(api.autoVerifyControls).not.toHaveBeenCalled();
    expect(screen.queryByText('Assessor Evidence Bundle')).not.toBeInTheDocument();
    expect(screen.queryByText(/Verification runs automatically/)).not.toBeInTheDocument();
  });
});

describe('a reload while a card is being edited', () => {
  const record = makeControl('AC.L2-3.1.1', {}, { status: 'in-progress', notes: 'stored notes' });
  const other = makeControl('AC.L2-3.1.2');

  it.each([
    ['keeps the typing when its record comes back the same', () => [structuredClone(record), makeControl('AC.L2-3.1.2', {}, { status: 'complete' })], 'typed notes'],
    ['shows the stored record when its own record changed', () => [{ ...record, state: { ...record.state, notes: 'changed elsewhere' } }, other], 'changed elsewhere'],
  ])('%s', async (_, second, notes) => {
    sessionStorage.setItem(AUTO_VERIFIED_KEY, '1');
    const answers = [[record, other], second()];
    stubApi({ getControls: () => Promise.resolve({ families, controls: answers.shift() ?? [] }), autoVerifyControls: verified });
    stubDetails();
    const { user } = renderWithApp(<CompliancePage />);
    const card = await waitFor(() => {
      const found = document.querySelector<HTMLElement>('[data-family] [data-control="AC.L2-3.1.1"]');
      if (!found) throw new Error('no card yet');
      return found;
    });
    await user.click(within(card).getByRole('button', { expanded: false }));
    fireEvent.change(within(card).getByRole('textbox', { name: 'Notes' }), { target: { value: 'typed notes' } });
    await user.click(screen.getByRole('button', { name: 'Re-verify All' }));
    await waitFor(() => expect(api.getControls).toHaveBeenCalledTimes(2));
    // The other card's new status shows that the second answer is drawn.
    await waitFor(() => expect(answers).toHaveLength(0));
    await waitFor(() => expect(within(card).getByRole('textbox', { name: 'Notes' })).toHaveValue(notes));
  });
});

describe('controls tab', () => {
  const many: Control[] = Array.from({ length: 16 }, (_, i) => makeControl(`AC.L2-3.1.${i + 1}`, { priority: 'high' }));
  const rest = [makeControl('IA.L2-3.5.3', {}, { status: 'complete' }), makeControl('IA.L2-3.5.4', {}, { status: 'n/a' })];

  it('caps Needs Action at 15 rows and opens one inline card at a time', async () => {
    sessionStorage.setItem(AUTO_VERIFIED_KEY, '1');
    stubApi({ getControls: { families, controls: [...many, ...rest] } });
    stubDetails();
    const { user } = renderWithApp(<CompliancePage />);
    expect(await screen.findByText('16 controls - high-priority, quick wins, and recurring tasks')).toBeInTheDocument();
    const rows = screen.getAllByTestId('needs-action-row');
    expect(rows).toHaveLength(15);
    expect(screen.getByText('Showing 15 of 16. Apply filters below to see more.')).toBeInTheDocument();
    expect(screen.getByTestId('open-controls-badge')).toHaveTextContent('16');
    await user.click(rows[0]);
    const table = screen.getByRole('region', { name: 'Needs Action' });
    expect(within(table).getByText('Implementation')).toBeInTheDocument();
    await user.click(rows[1]);
    expect(within(table).getAllByText('Implementation')).toHaveLength(1);
    await user.click(rows[1]);
    expect(within(table).queryByText('Implementation')).not.toBeInTheDocument();
    // The row's action is a button, so the keyboard opens and closes the same card.
    const action = within(rows[2]).getByRole('button', { expanded: false });
    action.focus();
    await user.keyboard('{Enter}');
    expect(within(table).getByText('Implementation')).toBeInTheDocument();
    expect(within(screen.getAllByTestId('needs-action-row')[2]).getByRole('button', { expanded: true })).toBeInTheDocument();
    // Three cards open and close in jsdom: room for a loaded 2-core machine.
  }, 15_000);

  it('filters, searches, folds families, and says when nothing matches', async () => {
    sessionStorage.setItem(AUTO_VERIFIED_KEY, '1');
    stubApi({ getControls: { families, controls: [...many.slice(0, 2), ...rest] } });
    const { user } = renderWithApp(<CompliancePage />);
    expect(await screen.findByText('0/2')).toBeInTheDocument();
    expect(screen.getByText('1/2')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Complete' }));
    expect(screen.getByText('1/1')).toBeInTheDocument();
    expect(screen.queryByText('Access Control')).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: /IA\s*Identification/ }));
    expect(document.querySelector('[data-control="IA.L2-3.5.3"]')).toBeNull();
    fireEvent.input(screen.getByPlaceholderText('Search controls...'), { target: { value: 'nothing like it' } });
    expect(screen.getByText('No controls match your filter.')).toBeInTheDocument();
  });

  it('lists open controls under POA&M and leads a row back to its card', async () => {
    sessionStorage.setItem(AUTO_VERIFIED_KEY, '1');
    stubApi({ getControls: { families, controls: [many[0], ...rest] } });
    stubDetails();
    const { user } = renderWithApp(<CompliancePage />);
    await user.click(await screen.findByRole('tab', { name: /POA&M/ }));
    // The readiness panel lists open requirements too; the POA&M rows are the buttons.
    expect(screen.queryByRole('button', { name: 'IA.L2-3.5.4' })).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'AC.L2-3.1.1' }));
    expect(screen.getByRole('tab', { name: 'Controls' })).toHaveAttribute('aria-selected', 'true');
    const card = document.querySelector('[data-control="AC.L2-3.1.1"]') as HTMLElement;
    expect(within(card).getByText('Implementation')).toBeInTheDocument();
    expect(within(card).getAllByRole('button', { expanded: true })[0]).toHaveFocus();
  });

  it('shows the SSP summary and the all-done POA&M text', async () => {
    sessionStorage.setItem(AUTO_VERIFIED_KEY, '1');
    stubApi({ getControls: { families, controls: rest } });
    const { user } = renderWithApp(<CompliancePage />);
    await user.click(await screen.findByRole('tab', { name: 'POA&M' }));
    expect(screen.getByText('All controls implemented - no open POA&M items.')).toBeInTheDocument();
    await user.click(screen.getByRole('tab', { name: 'SSP' }));
    expect(screen.getByText('Auto-generated from 1 implemented controls + SSP text for remaining 1')).toBeInTheDocument();
  });
});

describe('document tabs', () => {
  const policyTemplates = [{ category: 'Access_Control', filename: 'AC-001 Access Control Policy.docx', relPath: 'Access_Control/AC-001.docx' }];
  const procedureTemplates = [{ category: 'Personnel', filename: 'PR-002 Termination.docx', relPath: 'Personnel/PR-002.docx' }];
  const artifacts = [
    { kind: 'policy', filename: 'AC-001_generated.docx', mtime: '2026-03-01T10:00:00Z', size: 1536 },
    { kind: 'procedure', filename: 'PR-002_generated.docx', mtime: '2026-03-02T10:00:00Z', size: 2048 },
  ];

  it.each([
    ['Policies', 'Policy templates. Click Generate', 'AC-001 Access Control Policy.docx', 'AC-001_generated.docx', 'PR-002_generated.docx'],
    ['Procedures', 'Procedure templates. Generated procedures', 'PR-002 Termination.docx', 'PR-002_generated.docx', 'AC-001_generated.docx'],
  ])('the %s tab shows the document library of its kind', async (tab, description, template, own, other) => {
    sessionStorage.setItem(AUTO_VERIFIED_KEY, '1');
    stubApi({ getControls: { families, controls: [] }, listPolicies: policyTemplates, listProcedures: procedureTemplates, listArtifacts: artifacts });
    const { user } = renderWithApp(<CompliancePage />);
    await user.click(await screen.findByRole('tab', { name: tab }));
    expect(await screen.findByText(template)).toBeInTheDocument();
    expect(screen.getByText(description, { exact: false })).toBeInTheDocument();
    expect(screen.getByText(own)).toBeInTheDocument();
    expect(screen.queryByText(other)).not.toBeInTheDocument();
  });

  it('shows the read-only library to a user who is not an administrator', async () => {
    stubApi({ getControls: { families, controls: [] }, listPolicies: policyTemplates, listArtifacts: artifacts });
    const { user } = renderWithApp(<CompliancePage />, { user: userWith('complianceView') });
    await user.click(await screen.findByRole('tab', { name: 'Policies' }));
    expect(await screen.findByRole('heading', { name: 'Policies (2)' })).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Generate' })).not.toBeInTheDocument();
  });
});
