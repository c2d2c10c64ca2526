// @vitest-environment jsdom
import { render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import { useFocusKeeper } from './useFocusKeeper';

function Page({ rows, dialogOpen = true }: { rows: string[]; dialogOpen?: boolean }) {
  useFocusKeeper('Rizovor');
  return (
    <main>
      <h1>Accounts</h1>
      <button type="button">Choose accounts</button>
      {dialogOpen && (
        <dialog open aria-label="Choose accounts">
          <h2>Choose accounts</h2>
          <ul>
            {rows.map((row) => (
              <li key={row}>
                <button type="button">Remove {row}</button>
              </li>
            ))}
          </ul>
          <button type="button">Done</button>
        </dialog>
      )}
    </main>
  );
}

const inRouter = (page: React.ReactElement) => <MemoryRouter>{page}</MemoryRouter>;

describe('the focus keeper with a dialog open', () => {
  it('keeps the focus in the dialog when a focused row in it goes, on the row that took its place', async () => {
    const { rerender } = render(inRouter(<Page rows={['avery', 'blake', 'casey']} />));
    screen.getByRole('button', { name: 'Remove blake' }).focus();
    rerender(inRouter(<Page rows={['avery', 'casey']} />));
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Remove casey' })));
  });

  it('gives the focus back to the opener when the dialog itself goes', async () => {
    const { rerender } = render(inRouter(<Page rows={['avery']} />));
    screen.getByRole('button', { name: 'Choose accounts' }).focus();
    screen.getByRole('button', { name: 'Remove avery' }).focus();
    rerender(inRouter(<Page rows={['avery']} dialogOpen={false} />));
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Choose accounts' })));
  });
});
