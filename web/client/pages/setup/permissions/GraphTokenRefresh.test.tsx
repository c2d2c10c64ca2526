import { act, fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { LiveRegion } from '../../../frame/layout/LiveRegion';
import { stubApi } from '../../../frame/test/renderWithApp';
import { GraphTokenRefresh } from './GraphTokenRefresh';

describe('Refresh Graph Token on the setup page', () => {
  it.each([
    ['a refresh that works', { ok: true }, 'Graph token cache cleared. Next Graph call will use fresh permissions.', 'Graph token cache cleared.'],
    ['a refresh that fails', new Error('consent missing'), 'Failed: consent missing', 'The action failed.'],
  ])('%s shows its line beside the button and is said by the live region', async (_, answer, line, said) => {
    stubApi({ refreshGraphToken: answer });
    render(<LiveRegion />);
    render(<GraphTokenRefresh />);
    const button = screen.getByRole('button', { name: 'Refresh Graph Token' });
    button.focus();
    await act(async () => {
      fireEvent.click(button);
    });
    expect(screen.getByText(line)).toBeInTheDocument();
    expect(screen.getByTestId('live-region')).toHaveTextContent(said);
    expect(button).toHaveFocus();
  });
});
