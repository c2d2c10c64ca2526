import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import Banner from './Banner';
import type { DemoRoleName } from './demoGlobal';

function withDemo(role: DemoRoleName | '') {
  const setRole = vi.fn();
  window.__DEMO__ = { isDemo: true, role: role as DemoRoleName, setRole };
  return setRole;
}

afterEach(() => {
  delete window.__DEMO__;
});

describe('Banner', () => {
  it('renders nothing outside the demo', () => {
    const { container } = render(<Banner />);
    expect(container).toBeEmptyDOMElement();
  });

  it('says what the demo is and links to sales in a new window without opener or referrer', () => {
    withDemo('admin');
    render(<Banner />);
    expect(screen.getByText('DEMO MODE')).toBeInTheDocument();
    expect(screen.getByText('Seeded data. Resets every launch. Nothing here is real.')).toBeInTheDocument();
    expect(screen.getByText('Viewing as:')).toBeInTheDocument();
    const link = screen.getByRole('link', { name: 'Contact Sales →' });
    expect(link).toHaveAttribute('href', 'https://www.rizovor.example/contact.html');
    expect(link).toHaveAttribute('target', '_blank');
    expect(link).toHaveAttribute('rel', 'noopener noreferrer');
    const bar = screen.getByRole('region', { name: 'Demo mode' });
    expect(bar.style.position).toBe('sticky');
    expect(bar.style.zIndex).toBe('9999');
  });

  it.each([
    ['admin', 'Admin'],
    ['standard', 'Standard User'],
    ['', 'Admin'],
  ] as const)('highlights the current role %s', (role, label) => {
    withDemo(role);
    render(<Banner />);
    expect(screen.getByRole('button', { pressed: true })).toHaveTextContent(label);
  });

  it('switches only to the other role', async () => {
    const setRole = withDemo('admin');
    render(<Banner />);
    await userEvent.click(screen.getByRole('button', { name: 'Admin' }));
    expect(setRole).not.toHaveBeenCalled();
    await userEvent.click(screen.getByRole('button', { name: 'Standard User' }));
    expect(setRole).toHaveBeenCalledWith('standard');
    expect(screen.getByRole('button', { name: 'Standard User' })).toHaveAttribute('aria-pressed', 'true');
  });
});
