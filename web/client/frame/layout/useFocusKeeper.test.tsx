// @vitest-environment jsdom
import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useNavigate } from 'react-router-dom';
import { useEffect, useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { announce, attachLiveRegion } from './announcer';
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

// A lazily loaded page: its heading comes after the route change.
function LaterPage() {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    void Promise.resolve().then(() => setShown(true));
  }, []);
  return shown ? <h1>Reports</h1> : null;
}

function Walk({ tourOpen }: { tourOpen: boolean }) {
  useFocusKeeper('Rizovor');
  const navigate = useNavigate();
  return (
    <>
      <div data-testid="live" ref={attachLiveRegion} />
      {tourOpen && (
        <dialog open aria-label="Tour">
          <button type="button" onClick={() => navigate('/reports')}>
            Next
          </button>
        </dialog>
      )}
      <button type="button" onClick={() => navigate('/reports')}>
        Go
      </button>
      <main>
        <Routes>
          <Route path="/" element={<h1>Home</h1>} />
          <Route path="/reports" element={<LaterPage />} />
        </Routes>
      </main>
    </>
  );
}

describe('the focus keeper on a route change', () => {
  afterEach(() => attachLiveRegion(null));

  it.each([
    ['a plain route change says the new page and focuses its heading', false, 'Go', 'Reports', 'Reports'],
    ["a tour's step keeps what the region says and the focus in the card", true, 'Next', 'Reports: step 2 of 9', 'Next'],
  ])('%s', async (_, tourOpen, press, said, focused) => {
    render(
      <MemoryRouter>
        <Walk tourOpen={tourOpen} />
      </MemoryRouter>,
    );
    const control = screen.getByRole('button', { name: press });
    control.focus();
    fireEvent.click(control);
    // What the tour's card says for its new step.
    if (tourOpen) announce('Reports: step 2 of 9');
    await waitFor(() => expect(document.title).toBe('Reports - Rizovor'));
    expect(screen.getByTestId('live').textContent?.trim()).toBe(said);
    expect(document.activeElement?.textContent).toBe(focused);
  });
});
