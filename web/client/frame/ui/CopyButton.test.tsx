import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CopyButton } from './CopyButton';

function setClipboard(writeText: ((text: string) => Promise<void>) | undefined, secure: boolean) {
  Object.defineProperty(navigator, 'clipboard', { value: writeText ? { writeText } : undefined, configurable: true });
  Object.defineProperty(window, 'isSecureContext', { value: secure, configurable: true });
}

function setCopyCommand(result: boolean | 'throws') {
  const exec = vi.fn(() => {
    if (result === 'throws') throw new Error('blocked');
    return result;
  });
  Object.defineProperty(document, 'execCommand', { value: exec, configurable: true });
  return exec;
}

const click = async (name: string | RegExp) => {
  await act(async () => {
    fireEvent.click(screen.getByRole('button', { name }));
  });
};

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('CopyButton', () => {
  it('writes through the clipboard in a secure context and shows "Copied!" for 1600 ms', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    setClipboard(writeText, true);
    const exec = setCopyCommand(true);
    render(<CopyButton text="secret-id" label="Copy ID" />);
    await click('Copy to clipboard');
    expect(writeText).toHaveBeenCalledWith('secret-id');
    expect(exec).not.toHaveBeenCalled();
    expect(screen.getByRole('button')).toHaveAttribute('title', 'Copied!');
    expect(screen.getByText('Copied')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1599));
    expect(screen.getByRole('button')).toHaveAttribute('title', 'Copied!');
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole('button')).toHaveAttribute('title', 'Copy to clipboard');
    expect(screen.getByText('Copy ID')).toBeInTheDocument();
  });

  it.each([
    ['there is no clipboard interface', undefined, true],
    ['the page is not a secure context', vi.fn(() => Promise.resolve()), false],
    ['the clipboard refuses', vi.fn(() => Promise.reject(new Error('denied'))), true],
  ])('falls back to the copy command when %s, through a removed read-only text area', async (_, writeText, secure) => {
    setClipboard(writeText, secure);
    let copied: { value: string; readOnly: boolean } | null = null;
    const exec = setCopyCommand(true);
    exec.mockImplementation(() => {
      const area = document.querySelector('textarea')!;
      copied = { value: area.value.slice(area.selectionStart, area.selectionEnd), readOnly: area.readOnly };
      return true;
    });
    render(<CopyButton text={() => 'computed'} />);
    await click('Copy to clipboard');
    expect(exec).toHaveBeenCalledWith('copy');
    expect(copied).toEqual({ value: 'computed', readOnly: true });
    expect(document.querySelector('textarea')).toBeNull();
    expect(screen.getByRole('button')).toHaveAttribute('title', 'Copied!');
  });

  it.each([['the copy command reports failure', false as const], ['the copy command throws', 'throws' as const]])(
    'shows nothing when %s',
    async (_, result) => {
      setClipboard(undefined, false);
      setCopyCommand(result);
      render(<CopyButton text="x" />);
      await click('Copy to clipboard');
      expect(screen.getByRole('button')).toHaveAttribute('title', 'Copy to clipboard');
      expect(document.querySelector('textarea')).toBeNull();
    },
  );

  it('does nothing for empty text and never lets the click reach its surroundings', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    setClipboard(writeText, true);
    const around = vi.fn();
    render(
      <div onClick={around}>
        <CopyButton text="" />
      </div>,
    );
    await click('Copy to clipboard');
    expect(writeText).not.toHaveBeenCalled();
    expect(around).not.toHaveBeenCalled();
  });
});
