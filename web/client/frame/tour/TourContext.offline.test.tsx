import { act, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { expect, it, vi } from 'vitest';
import { attachLiveRegion } from '../layout/announcer';
import { TourProvider, useTour, type TourController } from './TourContext';

// The card's chunk cannot be fetched (the server went away, a broken install).
vi.mock('./TourOverlay', () => {
  throw new Error('offline');
});

let tour: TourController | null = null;
function Probe() {
  tour = useTour();
  return <button type="button">Tutorial</button>;
}

it('ends a tour whose card cannot be fetched, says so, and leaves the page usable', async () => {
  const region = document.createElement('div');
  document.body.append(region);
  attachLiveRegion(region);
  render(
    <MemoryRouter>
      <TourProvider>
        <Probe />
      </TourProvider>
    </MemoryRouter>,
  );
  act(() => tour!.start('page', [{ title: 'One', body: 'b1' }]));
  await waitFor(() => expect(tour!.active).toBeNull());
  expect(region.textContent).toMatch(/^The tour could not be loaded\./);
  expect(screen.getByRole('button', { name: 'Tutorial' }).closest('[inert]')).toBeNull();
  attachLiveRegion(null);
});
