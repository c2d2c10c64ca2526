import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LiveRegion } from '../../frame/layout/LiveRegion';
import { stubApi } from '../../frame/test/renderWithApp';
import { GraphTokenButton } from './GraphTokenButton';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('Refresh Graph Token', () => {
  it.each([
    ['a refresh that works reads "Token Refreshed"', { ok: true }, 'Token Refreshed', 'Graph token refreshed.'],
    ['a refresh that fails reads "Failed"', new Error('consent missing'), 'Failed', 'The action failed.'],
  ])('%s for 4 seconds, then its caption again; the live region says the outcome', async (_, answer, text, said) => {
    stubApi({ refreshGraphToken: answer });
    render(<LiveRegion />);
    render(<GraphTokenButton />);
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Refresh Graph Token' }));
    });
    expect(screen.getByRole('button')).toHaveTextContent(text);
    expect(screen.getByTestId('live-region')).toHaveTextContent(said);
    await act(() => vi.advanceTimersByTimeAsync(3999));
    expect(screen.getByRole('button')).toHaveTextContent(text);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(screen.getByRole('button')).toHaveTextContent('Refresh Graph Token');
  });
});
