import { screen, within } from '@testing-library/react';
import type { ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { SecurityDevice, SignIn } from '../../frame';
import { renderWithApp } from '../../frame/test/renderWithApp';
import { DevicesTab } from './devices/DevicesTab';
import { SignInsTab } from './devices/SignInsTab';
import type { TabLoad } from './model/tabLoad';
import { VulnerabilitiesTab } from './vulnerabilities/VulnerabilitiesTab';

const loadOf = <T,>(data: T[] | null, error = ''): TabLoad<T[]> => ({ data, loading: false, error, reload: vi.fn(async () => {}) });

const tabs: [string, (load: TabLoad<never[]>) => ReactElement, string, string][] = [
  ['devices', (load) => <DevicesTab load={load} />, 'No devices found.', 'Loading devices...'],
  ['sign-ins', (load) => <SignInsTab load={load} />, 'No sign-in logs found.', 'Loading sign-in logs...'],
  ['vulnerabilities', (load) => <VulnerabilitiesTab load={load} canDeploy={false} />, 'No vulnerabilities found.', 'Loading vulnerabilities...'],
];

describe('the lazily read security lists', () => {
  it.each(tabs)('%s: an unanswered read shows loading, not the empty text', (_name, tab, empty, loading) => {
    renderWithApp(tab(loadOf(null)));
    expect(screen.getByRole('status')).toHaveTextContent(loading);
    expect(screen.queryByText(empty)).toBeNull();
  });

  it.each(tabs)('%s: an empty answer shows its own text', (_name, tab, empty) => {
    renderWithApp(tab(loadOf([])));
    expect(screen.getByText(empty)).toBeInTheDocument();
  });

  it.each([
    ['devices', <DevicesTab load={loadOf(null, 'Graph unreachable')} />, 'Error: Graph unreachable'],
    ['sign-ins', <SignInsTab load={loadOf(null, 'Graph unreachable')} />, 'Error: Graph unreachable'],
    ['vulnerabilities', <VulnerabilitiesTab load={loadOf(null, 'Defender down')} canDeploy={false} />, 'Defender down'],
    ['vulnerabilities refused', <VulnerabilitiesTab load={loadOf(null, 'HTTP 403 Forbidden')} canDeploy={false} />, 'WindowsDefenderATP Permissions Required'],
  ])('%s: a failed read shows the error', (_name, tab, text) => {
    renderWithApp(tab);
    expect(screen.getByRole('alert')).toHaveTextContent(text);
  });

  it('tints stale devices and colours their sync and encryption', () => {
    const devices: SecurityDevice[] = [
      { id: 'd1', deviceName: 'WS-OLD', lastSyncDateTime: null, isEncrypted: false },
      { id: 'd2', deviceName: 'WS-NEW', lastSyncDateTime: new Date().toISOString(), isEncrypted: true },
    ];
    renderWithApp(<DevicesTab load={loadOf(devices)} />);
    const headers = screen.getAllByRole('columnheader').map((h) => h.textContent);
    expect(headers).toEqual(['Device', 'OS', 'Version', 'Compliance', 'Last Sync', 'Encrypted']);
    const old = screen.getByRole('row', { name: /WS-OLD/ });
    const fresh = screen.getByRole('row', { name: /WS-NEW/ });
    expect(old).toHaveClass('bg-amber-50');
    expect(fresh).not.toHaveClass('bg-amber-50');
    expect(within(old).getByText('Never')).toHaveClass('text-amber-700');
    expect(within(fresh).getByText('Today')).not.toHaveClass('text-amber-700');
    expect(within(old).getByText('No')).toHaveClass('text-red-600');
    expect(within(fresh).getByText('Yes')).toHaveClass('text-emerald-600');
  });

  it('tints failed and risky sign-ins', () => {
    const signIns: SignIn[] = [
      { id: 's1', userPrincipalName: 'ok@example.test', status: { errorCode: 0 } },
      { id: 's2', userPrincipalName: 'bad@example.test', status: { errorCode: 50126 } },
      { id: 's3', userPrincipalName: 'risky@example.test', status: { errorCode: 0 }, riskState: 'atRisk' },
    ];
    renderWithApp(<SignInsTab load={loadOf(signIns)} />);
    const row = (name: string) => screen.getByRole('row', { name: new RegExp(name) });
    expect(row('ok@').className).not.toMatch(/bg-red-50/);
    expect(row('bad@')).toHaveClass('bg-red-50');
    expect(row('risky@')).toHaveClass('bg-red-50');
    expect(within(row('ok@')).getByText('Success')).toHaveClass('text-emerald-600');
    expect(within(row('bad@')).getByText('Error 50126')).toHaveClass('text-red-600');
    expect(within(row('risky@')).getByText('atRisk')).toHaveClass('text-red-600');
  });
});
