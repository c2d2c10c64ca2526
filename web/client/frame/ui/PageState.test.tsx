import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { Load } from '../load/useLoad';
import { PageState } from './PageState';

type Loaded = Pick<Load<string[]>, 'data' | 'loading' | 'error' | 'reload'>;
const load = (over: Partial<Loaded>): Loaded => ({ data: undefined, loading: false, error: '', reload: vi.fn(() => Promise.resolve()), ...over });
const list = (rows: string[]) => <ul>{rows.map((r) => <li key={r}>{r}</li>)}</ul>;

describe('PageState', () => {
  it.each([
    ['loading before any data', load({ loading: true }), undefined, 'Loading…'],
    ["the page's own loading text", load({ loading: true }), 'Loading devices...', 'Loading devices...'],
    ['nothing answered and no error: empty, never a spinner', load({}), 'Loading devices...', 'No items yet.'],
    ['an empty list', load({ data: [] }), undefined, 'No items yet.'],
  ])('shows %s', (_, state, loadingText, text) => {
    render(<PageState load={state} empty="No items yet." loadingText={loadingText}>{list}</PageState>);
    expect(screen.getByText(text)).toBeInTheDocument();
    expect(screen.queryByRole('listitem')).not.toBeInTheDocument();
  });

  it('keeps the content during a reload instead of the loading state', () => {
    render(<PageState load={load({ data: ['one'], loading: true })}>{list}</PageState>);
    expect(screen.getByText('one')).toBeInTheDocument();
    expect(screen.queryByText('Loading…')).not.toBeInTheDocument();
  });

  it('shows a failed load with a Retry that reloads, and no content', async () => {
    const state = load({ error: 'Database locked' });
    render(<PageState load={state}>{list}</PageState>);
    expect(screen.getByRole('alert')).toHaveTextContent('Database locked');
    await userEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(state.reload).toHaveBeenCalledTimes(1);
  });

  it('keeps the data under a failed reload and shows a failed change in the same place', () => {
    render(
      <PageState load={load({ data: ['one'], error: 'Reload failed' })} error="Delete failed: Denied">
        {list}
      </PageState>,
    );
    const alerts = screen.getAllByRole('alert');
    expect(alerts.map((a) => a.textContent)).toEqual(['Reload failedRetry', 'Delete failed: Denied']);
    expect(screen.getByText('one')).toBeInTheDocument();
  });

  it('uses the page rule for empty data', () => {
    render(
      <PageState load={load({ data: ['hidden'] })} isEmpty={(rows) => rows.every((r) => r === 'hidden')} empty="All hidden.">
        {list}
      </PageState>,
    );
    expect(screen.getByText('All hidden.')).toBeInTheDocument();
  });
});
