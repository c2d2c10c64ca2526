import { render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { SafeHtml } from './SafeHtml';

describe('SafeHtml', () => {
  it('keeps formatting and drops scripts and handlers', async () => {
    const { container } = render(
      <SafeHtml html={'<p>Hi <b>there</b></p><script>window.hacked=1</script><img src="x" onerror="window.hacked=1"><a href="javascript:alert(1)">x</a>'} />,
    );
    expect(await screen.findByText('there')).toBeInTheDocument();
    expect(container.querySelector('b')).toHaveTextContent('there');
    expect(container.querySelector('script')).toBeNull();
    expect(container.querySelector('img')?.getAttribute('onerror')).toBeNull();
    expect(container.querySelector('a')?.getAttribute('href')).toBeNull();
  });

  it('draws later texts at once, sanitized, once the sanitizer is here', async () => {
    render(<SafeHtml html="<p>first</p>" />);
    await screen.findByText('first');
    const { container } = render(<SafeHtml html={'<i>second</i><img src="x" onerror="window.hacked=1">'} />);
    expect(container.querySelector('i')).toHaveTextContent('second');
    expect(container.querySelector('img')?.getAttribute('onerror')).toBeNull();
  });

  it('shows an error, never the raw text, when the sanitizer cannot be loaded', async () => {
    vi.resetModules();
    vi.doMock('dompurify', () => {
      throw new Error('chunk missing');
    });
    // The fresh copy renders with a fresh renderer, so it is drawn, and cleared, by the testing library's fresh copy.
    const fresh = await import('@testing-library/react');
    try {
      const { SafeHtml: Fresh } = await import('./SafeHtml');
      const { container } = fresh.render(<Fresh html="<p>secret body</p>" />);
      expect(await screen.findByRole('alert')).toHaveTextContent('This text could not be shown.');
      expect(container).not.toHaveTextContent('secret body');
    } finally {
      fresh.cleanup();
      vi.doUnmock('dompurify');
    }
  });
});
