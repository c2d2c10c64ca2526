import { screen, waitFor, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { api, storageKeys, writeStored, type PoamGaps, type PoamItem } from '../../frame';
import { renderWithApp, stubApi } from '../../frame/test/renderWithApp';
import { PoamPage } from './PoamPage';

// Role queries in jsdom are slow on a shared, busy machine; a whole page render can pass the default 5 s.
vi.setConfig({ testTimeout: 20_000 });

const items: PoamItem[] = [
  { id: 1, controlId: 'IA.L2-3.5.7', title: 'Password history', description: 'Enforce 24.', severity: 'High', status: 'Open', targetDate: '2020-01-01', ownerUsername: 'it.lead', createdAt: '2026-01-02T10:00:00Z' },
  { id: 2, controlId: 'CM.L2-3.4.7', title: 'Unauthorised software', severity: 'Critical', status: 'In Progress', targetDate: '2999-01-01' },
  { id: 3, controlId: 'AC.L2-3.1.5', title: 'Least privilege', severity: 'Medium', status: 'Risk Accepted', targetDate: '2020-01-01', closedAt: '2026-02-03T04:05:06Z' },
];
const gaps: PoamGaps = { implemented: 23, totalControls: 30, gaps: [{ id: 'a' }, { id: 'b' }, { id: 'c' }], gapsWithoutPoam: [{ id: 'c' }] };

const tab = (name: RegExp) => screen.getByRole('tab', { name });

describe('POA&M list', () => {
  it('shows the status card, tiles, filter counts and the open items', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps });
    renderWithApp(<PoamPage />);
    expect(await screen.findByText('Password history')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: '23 of 30 controls implemented' })).toHaveAttribute('href', '/compliance');
    expect(screen.getByText('2 of 3 gaps tracked in POA&M')).toHaveClass('text-orange-600');
    expect(screen.getByRole('progressbar', { name: 'Controls implemented' })).toHaveAttribute('aria-valuenow', '77');
    expect(screen.getByRole('button', { name: 'Auto-create POA&M for 1 untracked gap' })).toBeInTheDocument();
    expect(tab(/Open/)).toHaveTextContent('Open (2)');
    expect(tab(/Closed/)).toHaveTextContent('Closed (1)');
    expect(tab(/All/)).toHaveTextContent('All (3)');
    const stats = document.querySelector('[data-tour="poam-stats"]') as HTMLElement;
    expect(within(stats).getByText('Overdue').closest('.card')).toHaveTextContent('1');
    expect(within(stats).getByText('High / Critical Open').closest('.card')).toHaveTextContent('2');
    expect(screen.getAllByText('OVERDUE')).toHaveLength(1);
    expect(screen.getByText('(no description)')).toBeInTheDocument();
    expect(screen.getByText('Owner: it.lead')).toBeInTheDocument();
    expect(screen.queryByText('Least privilege')).not.toBeInTheDocument();
    for (const id of ['poam-compliance', 'poam-autocreate', 'poam-stats', 'poam-filters', 'poam-new', 'poam-export'])
      expect(document.querySelector(`[data-tour="${id}"]`)).not.toBeNull();
  });

  it('filters closed items, and says so when a view is empty', async () => {
    stubApi({ getPoam: items.slice(0, 2), getPoamGaps: gaps });
    const { user } = renderWithApp(<PoamPage />);
    await screen.findByText('Password history');
    await user.click(tab(/Closed/));
    expect(screen.getByText('No POA&M items in this view.')).toBeInTheDocument();
    await user.click(tab(/All/));
    expect(screen.getByText('Unauthorised software')).toBeInTheDocument();
  });

  it('exports through a built address with the token, in a new window without opener', async () => {
    writeStored(storageKeys.token, 'tok9');
    stubApi({ getPoam: [], getPoamGaps: gaps });
    renderWithApp(<PoamPage />);
    const link = screen.getByRole('link', { name: 'Export CSV' });
    expect(link.getAttribute('href')).toMatch(/\/api\/poam\/export\.csv\?token=tok9$/);
    expect(link).toHaveAttribute('target', '_blank');
    expect(link.getAttribute('rel')).toContain('noopener');
  });

  it('shows a failed load in the red box with a retry that loads again', async () => {
    stubApi({ getPoam: new Error('Database locked'), getPoamGaps: gaps });
    const { user } = renderWithApp(<PoamPage />);
    expect(await screen.findByRole('alert')).toHaveTextContent('Database locked');
    stubApi({ getPoam: items, getPoamGaps: gaps });
    await user.click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText('Password history')).toBeInTheDocument();
  });

  it('draws no status card when the gap summary lacks its counts', async () => {
    stubApi({ getPoam: { items } as never, getPoamGaps: { open: 5 } as never });
    renderWithApp(<PoamPage />);
    // The tabs come with the answer to both reads, so the card's absence is checked after it.
    expect(await screen.findByRole('tab', { name: /All/ })).toHaveTextContent('All (0)');
    expect(api.getPoamGaps).toHaveBeenCalled();
    expect(screen.queryByText('CMMC Compliance Status')).not.toBeInTheDocument();
  });
});

describe('POA&M rows', () => {
  it('are plain items whose edit and delete buttons sit side by side and open from the keyboard', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps });
    const { user } = renderWithApp(<PoamPage />);
    const edit = await screen.findByRole('button', { name: 'Edit Password history' });
    const row = edit.closest('li') as HTMLElement;
    expect(row).not.toHaveAttribute('role');
    expect(within(row).getAllByRole('button').map((b) => b.getAttribute('aria-label'))).toEqual(['Edit Password history', 'Delete Password history']);
    expect(edit.querySelector('button')).toBeNull();
    edit.focus();
    await user.keyboard('{Enter}');
    expect(screen.getByRole('dialog', { name: 'Edit POA&M #1' })).toBeInTheDocument();
  });
});

describe('bulk creation from gaps', () => {
  it('asks, creates once, notes the count and reloads', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps, createPoamFromGaps: { created: [items[0], items[1]] } });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(await screen.findByRole('button', { name: 'Auto-create POA&M for 1 untracked gap' }));
    const dialog = screen.getByRole('dialog', { name: 'Auto-create POA&M items from compliance gaps?' });
    expect(dialog).toHaveTextContent('1 non-implemented controls have no open POA&M item.');
    await user.click(within(dialog).getByRole('button', { name: 'Create Items' }));
    expect(await screen.findByText('Created 2 POA&M items from compliance gaps.')).toBeInTheDocument();
    expect(api.createPoamFromGaps).toHaveBeenCalledTimes(1);
    expect(api.createPoamFromGaps).toHaveBeenCalledWith();
    await waitFor(() => expect(api.getPoam).toHaveBeenCalledTimes(2));
  });

  it('puts a failure in the page error', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps, createPoamFromGaps: new Error('Not allowed') });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(await screen.findByRole('button', { name: /untracked gap/ }));
    await user.click(screen.getByRole('button', { name: 'Create Items' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('Not allowed');
  });
});

describe('delete', () => {
  it('asks with a destructive confirmation without opening the editor, then deletes and reloads', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps, deletePoam: {} });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(await screen.findByRole('button', { name: 'Delete Password history' }));
    const dialog = screen.getByRole('dialog', { name: 'Delete POA&M item' });
    expect(dialog).toHaveTextContent('Permanently delete "Password history"? This action is logged.');
    expect(screen.queryByRole('dialog', { name: /Edit POA&M/ })).not.toBeInTheDocument();
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(api.deletePoam).toHaveBeenCalledWith(1));
    await waitFor(() => expect(api.getPoam).toHaveBeenCalledTimes(2));
  });

  it('shows a failed delete in the page error box', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps, deletePoam: new Error('Denied') });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(await screen.findByRole('button', { name: 'Delete Password history' }));
    await user.click(screen.getByRole('button', { name: 'Delete' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('Denied');
  });
});

describe('editor dialog', () => {
  it('refuses to send without a control identifier', async () => {
    stubApi({ getPoam: [], getPoamGaps: gaps, createPoam: items[0] });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(screen.getByRole('button', { name: 'New Item' }));
    const dialog = screen.getByRole('dialog', { name: 'New POA&M Item' });
    await user.type(within(dialog).getByLabelText('Title *'), 'Only a title');
    await user.click(within(dialog).getByRole('button', { name: 'Create Item' }));
    expect(within(dialog).getByText('Control ID and title are required.')).toBeInTheDocument();
    expect(api.createPoam).not.toHaveBeenCalled();
  });

  it('creates a new item with the editor fields once, closes and reloads', async () => {
    let finish: (v: PoamItem) => void = () => {};
    stubApi({ getPoam: [], getPoamGaps: gaps, createPoam: () => new Promise((r) => (finish = r)) });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(screen.getByRole('button', { name: 'New Item' }));
    const dialog = screen.getByRole('dialog', { name: 'New POA&M Item' });
    expect(within(dialog).getByLabelText('Severity')).toHaveValue('Medium');
    expect(within(dialog).getByLabelText('Status')).toHaveValue('Open');
    expect(within(dialog).getByLabelText('Description / Finding')).toHaveAttribute('rows', '10');
    await user.type(within(dialog).getByPlaceholderText('e.g. AC.L2-3.1.5'), 'SI.L2-3.14.5');
    await user.type(within(dialog).getByPlaceholderText('Brief description of the deficiency'), 'ASR block mode');
    await user.selectOptions(within(dialog).getByLabelText('Severity'), 'High');
    await user.type(within(dialog).getByLabelText('Target Date'), '2026-09-30');
    const save = within(dialog).getByRole('button', { name: 'Create Item' });
    await user.dblClick(save);
    expect(save).toHaveAttribute('aria-busy', 'true');
    expect(save).toHaveFocus();
    expect(api.createPoam).toHaveBeenCalledTimes(1);
    expect(api.createPoam).toHaveBeenCalledWith({
      controlId: 'SI.L2-3.14.5',
      title: 'ASR block mode',
      description: '',
      resources: '',
      severity: 'High',
      status: 'Open',
      targetDate: '2026-09-30',
      ownerUsername: '',
    });
    finish({ ...items[0], id: 9 });
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    await waitFor(() => expect(api.getPoam).toHaveBeenCalledTimes(2));
  });

  it('saves the whole edited item and keeps the dialog open with the message on failure', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps, updatePoam: new Error('Owner not found') });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(await screen.findByText('Password history'));
    const dialog = screen.getByRole('dialog', { name: 'Edit POA&M #1' });
    await user.selectOptions(within(dialog).getByLabelText('Status'), 'Complete');
    await user.click(within(dialog).getByRole('button', { name: 'Save Changes' }));
    expect(await within(dialog).findByText('Owner not found')).toBeInTheDocument();
    expect(api.updatePoam).toHaveBeenCalledWith(1, { ...items[0], status: 'Complete', resources: '' });
    expect(within(dialog).getByRole('button', { name: 'Save Changes' })).toBeEnabled();
  });

  it('shows who closed an item, and discards edits on Cancel', async () => {
    stubApi({ getPoam: items, getPoamGaps: gaps, updatePoam: items[2] });
    const { user } = renderWithApp(<PoamPage />);
    await screen.findByText('Password history');
    await user.click(tab(/Closed/));
    await user.click(screen.getByText('Least privilege'));
    const dialog = screen.getByRole('dialog', { name: 'Edit POA&M #3' });
    expect(dialog).toHaveTextContent(`Closed ${new Date('2026-02-03T04:05:06Z').toLocaleString()} by unknown`);
    await user.clear(within(dialog).getByLabelText('Title *'));
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(screen.getByText('Least privilege')).toBeInTheDocument();
    expect(api.updatePoam).not.toHaveBeenCalled();
  });

  it('keeps a status the server sent that the list does not know', async () => {
    stubApi({ getPoam: [{ ...items[0], status: 'in_progress', severity: undefined as never }], getPoamGaps: gaps });
    const { user } = renderWithApp(<PoamPage />);
    await user.click(await screen.findByText('Password history'));
    expect(screen.getByLabelText('Status')).toHaveValue('in_progress');
    expect(screen.getByLabelText('Severity')).toHaveValue('Medium');
  });
});
