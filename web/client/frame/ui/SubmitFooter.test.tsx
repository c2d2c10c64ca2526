import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { SubmitFooter, type SubmitFooterProps } from './SubmitFooter';

function renderInForm(props: Partial<SubmitFooterProps> = {}) {
  const onSubmit = vi.fn((e: { preventDefault: () => void }) => e.preventDefault());
  const onCancel = vi.fn();
  render(
    <form onSubmit={onSubmit}>
      <SubmitFooter onCancel={onCancel} submitLabel="Save" {...props} />
    </form>,
  );
  return { onSubmit, onCancel };
}

describe('SubmitFooter', () => {
  it('submits the form with its button and cancels without submitting', async () => {
    const { onSubmit, onCancel } = renderInForm();
    await userEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(onCancel).toHaveBeenCalledTimes(1);
    expect(onSubmit).not.toHaveBeenCalled();
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(onSubmit).toHaveBeenCalledTimes(1);
  });

  it.each([
    { state: 'busy', props: { busy: true, busyText: 'Saving...' }, name: 'Saving...' },
    { state: 'disabled', props: { disabled: true }, name: 'Save' },
  ])('does not submit while $state', async ({ props, name }) => {
    const { onSubmit } = renderInForm(props);
    await userEvent.click(screen.getByRole('button', { name }));
    expect(onSubmit).not.toHaveBeenCalled();
  });

  it('leaves only Cancel once the form is done', () => {
    renderInForm({ hideSubmit: true });
    expect(screen.getAllByRole('button').map((b) => b.textContent)).toEqual(['Cancel']);
  });
});
