import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { ConfirmDialog, type ConfirmDescriptor } from './ConfirmDialog';

function open(descriptor: Partial<ConfirmDescriptor>) {
  const onConfirm = vi.fn();
  const onClose = vi.fn();
  const dialog = { onConfirm, ...descriptor };
  const view = render(<ConfirmDialog dialog={dialog} onClose={onClose} />);
  return { onConfirm, onClose, view, user: userEvent.setup() };
}

describe('ConfirmDialog', () => {
  it('renders nothing without a descriptor', () => {
    const { container } = render(<ConfirmDialog dialog={null} onClose={() => undefined} />);
    expect(container).toBeEmptyDOMElement();
  });

  it.each([
    ['a confirmation', {}, 'Confirm', 'Confirm', 'Cancel'],
    ['a prompt', { promptLabel: 'Reason' }, 'Input required', 'Submit', 'Cancel'],
    ['given labels', { title: 'Delete item', confirmLabel: 'Delete', cancelLabel: 'Keep' }, 'Delete item', 'Delete', 'Keep'],
  ])('labels %s', (_, descriptor, heading, confirm, cancel) => {
    open(descriptor);
    expect(screen.getByRole('heading')).toHaveTextContent(heading);
    expect(screen.getByRole('button', { name: confirm })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: cancel })).toBeInTheDocument();
  });

  it('keeps the line breaks of the message and colours a destructive confirm red', () => {
    open({ message: 'One\nTwo', destructive: true, confirmLabel: 'Delete' });
    expect(screen.getByText(/One/)).toHaveClass('whitespace-pre-line');
    expect(screen.getByRole('button', { name: 'Delete' })).toHaveClass('btn-danger');
  });

  it('confirms without arguments and closes', async () => {
    const { onConfirm, onClose, user } = open({ message: 'Sure?' });
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    expect(onConfirm).toHaveBeenCalledWith();
    expect(onClose).toHaveBeenCalled();
  });

  it('cancel and the close mark close without confirming', async () => {
    const { onConfirm, onClose, user } = open({});
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledTimes(2);
    expect(onConfirm).not.toHaveBeenCalled();
  });

  it('a prompt starts from the default, takes focus and confirms the untrimmed text on Enter', async () => {
    const { onConfirm, user } = open({ promptLabel: 'Name', defaultValue: 'draft' });
    const field = screen.getByLabelText('Name');
    expect(field).toHaveValue('draft');
    expect(field).toHaveFocus();
    await user.clear(field);
    await user.type(field, '  padded  {Enter}');
    expect(onConfirm).toHaveBeenCalledWith('  padded  ');
  });

  it('requireInput refuses a blank entry and the dialog stays', async () => {
    const { onConfirm, onClose, user } = open({ promptLabel: 'Reason', requireInput: true });
    await user.type(screen.getByLabelText('Reason'), '   ');
    await user.click(screen.getByRole('button', { name: 'Submit' }));
    expect(onConfirm).not.toHaveBeenCalled();
    expect(onClose).not.toHaveBeenCalled();
  });

  it('Enter in a multi-line prompt starts a new line', async () => {
    const { onConfirm, user } = open({ promptLabel: 'Notes', multiline: true });
    const area = screen.getByLabelText('Notes');
    expect(area.tagName).toBe('TEXTAREA');
    expect(area).toHaveAttribute('rows', '4');
    await user.type(area, 'a{Enter}b');
    expect(onConfirm).not.toHaveBeenCalled();
    await user.click(screen.getByRole('button', { name: 'Submit' }));
    expect(onConfirm).toHaveBeenCalledWith('a\nb');
  });

  it('resets the field when a new descriptor arrives', async () => {
    const user = userEvent.setup();
    const onClose = vi.fn();
    const { rerender } = render(<ConfirmDialog dialog={{ promptLabel: 'A', defaultValue: 'one', onConfirm: vi.fn() }} onClose={onClose} />);
    await user.type(screen.getByLabelText('A'), ' more');
    rerender(<ConfirmDialog dialog={{ promptLabel: 'A', defaultValue: 'two', onConfirm: vi.fn() }} onClose={onClose} />);
    expect(screen.getByLabelText('A')).toHaveValue('two');
  });

  it('keeps clicks inside the panel from reaching the page', async () => {
    const behind = vi.fn();
    const user = userEvent.setup();
    render(
      <div onClick={behind}>
        <ConfirmDialog dialog={{ message: 'Hello', onConfirm: vi.fn() }} onClose={vi.fn()} />
      </div>,
    );
    await user.click(screen.getByText('Hello'));
    expect(behind).not.toHaveBeenCalled();
  });
});
