import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Save } from 'lucide-react';
import { describe, expect, it, vi } from 'vitest';
import { ActionButton } from './ActionButton';

describe('ActionButton', () => {
  it('acts when idle', async () => {
    const onClick = vi.fn();
    render(
      <ActionButton icon={Save} variant="primary" onClick={onClick}>
        Save
      </ActionButton>,
    );
    const button = screen.getByRole('button', { name: 'Save' });
    expect(button).toHaveClass('btn-primary');
    expect(button).not.toHaveAttribute('aria-busy');
    await userEvent.click(button);
    expect(onClick).toHaveBeenCalledTimes(1);
  });

  it('while busy shows the spinner and its busy text, ignores clicks and keeps the focus', async () => {
    const onClick = vi.fn();
    const onSubmit = vi.fn((e: { preventDefault: () => void }) => e.preventDefault());
    render(
      <form onSubmit={onSubmit}>
        <ActionButton type="submit" busy busyText="Saving..." onClick={onClick}>
          Save
        </ActionButton>
      </form>,
    );
    const button = screen.getByRole('button', { name: 'Saving...' });
    expect(button).toHaveAttribute('aria-busy', 'true');
    expect(button).toHaveAttribute('aria-disabled', 'true');
    expect(button.querySelector('.animate-spin')).not.toBeNull();
    button.focus();
    await userEvent.keyboard('{Enter}');
    await userEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
    expect(onSubmit).not.toHaveBeenCalled();
    expect(button).toHaveFocus();
  });

  it('is disabled when its owner says so', () => {
    render(<ActionButton disabled>Save</ActionButton>);
    expect(screen.getByRole('button', { name: 'Save' })).toBeDisabled();
  });

  it('stays focusable while busy though its owner disables every action while one runs', async () => {
    const onClick = vi.fn();
    render(
      <ActionButton busy disabled onClick={onClick}>
        Preview
      </ActionButton>,
    );
    const button = screen.getByRole('button', { name: 'Preview' });
    expect(button).toBeEnabled();
    expect(button).toHaveAttribute('aria-disabled', 'true');
    button.focus();
    expect(button).toHaveFocus();
    await userEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
  });
});
