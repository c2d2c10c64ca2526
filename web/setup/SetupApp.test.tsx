import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, type FakeBridgeConfig, type FakeBridgeHandle } from '../bridge/fake';
import { SetupApp } from './SetupApp';
import { UpdateController } from './update/controller';

let bridge: FakeBridgeHandle;
afterEach(() => bridge?.uninstall());

const firstRun = { get_server_config: { value: { serverUrl: null } } };

async function renderFirstRun(config: FakeBridgeConfig = {}, offered: string | null = null) {
  bridge = installFakeBridge({ ...config, commands: { ...firstRun, ...config.commands } });
  const navigate = vi.fn();
  const controller = new UpdateController({ fetchOfferedVersion: async () => offered });
  render(<SetupApp navigate={navigate} createUpdates={() => controller} />);
  await screen.findByLabelText('Server URL');
  await waitFor(() => expect(bridge.listening()).toContain('manual-update-check'));
  return { navigate, controller, user: userEvent.setup() };
}

const panel = () => screen.getByTestId('update-panel');

describe('start-up', () => {
  it('redirects a configured start without showing the card', async () => {
    bridge = installFakeBridge({
      version: { value: '1.2.0' },
      commands: { get_server_config: { value: { serverUrl: 'https://a.example/x?y=1' } } },
    });
    const navigate = vi.fn();
    render(<SetupApp navigate={navigate} />);
    expect(screen.getByRole('status')).toHaveTextContent('Starting Rizovor...');
    await waitFor(() => expect(navigate).toHaveBeenCalledWith('https://a.example/x?y=1&rizovor_desktop=1.2.0'));
    expect(screen.queryByLabelText('Server URL')).toBeNull();
  });

  it('shows the card focused on an empty address field', async () => {
    await renderFirstRun();
    const input = screen.getByLabelText('Server URL');
    expect(input).toHaveFocus();
    expect(input).toHaveValue('');
    expect(input).toHaveAttribute('spellcheck', 'false');
    expect(screen.getByRole('button', { name: 'Connect' })).toBeDisabled();
    expect(screen.getByText('Rizovor Desktop v1.0.42')).toBeInTheDocument();
    expect(panel()).toBeEmptyDOMElement();
  });

  it('opens the demo by its relative address', async () => {
    const { navigate, user } = await renderFirstRun();
    await user.click(screen.getByRole('button', { name: /Try the Demo/ }));
    expect(navigate).toHaveBeenCalledWith('demo/index.html?demo=1');
  });
});

describe('update panel', () => {
  it('answers the tray request with a visible check', async () => {
    await renderFirstRun({
      onEmit: { 'updater-check': [{ event: 'updater-status', payload: { status: 'UPTODATE' }, delayMs: 50 }] },
    });
    act(() => void bridge.emit('manual-update-check', null));
    expect(await within(panel()).findByText('Checking for updates...')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Checking...' })).toBeDisabled();
    expect(await within(panel()).findByText("You're on the latest version.")).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Check for updates' })).toBeEnabled();
  });

  it('offers a download page, never an install, for a version only the vendor endpoint knows', async () => {
    const { user } = await renderFirstRun(
      { onEmit: { 'updater-check': [{ event: 'updater-status', payload: { status: 'UPTODATE' } }] } },
      '1.1.0',
    );
    await user.click(screen.getByRole('button', { name: 'Check for updates' }));
    const link = await within(panel()).findByRole('link', { name: 'Open download page' });
    expect(link).toHaveAttribute('href', `${__RIZOVOR_VENDOR_SITE__}/download`);
    expect(link).toHaveAttribute('target', '_blank');
    expect(link).toHaveAttribute('rel', 'noopener noreferrer');
    expect(within(panel()).getByText('v1.1.0')).toBeInTheDocument();
    expect(within(panel()).queryByRole('button', { name: 'Install & restart' })).toBeNull();
    expect(within(panel()).getByRole('button', { name: 'Re-check' })).toBeEnabled();
  });

  it('installs with a progress bar, ignores the tray meanwhile, then shows the restart', async () => {
    const { user } = await renderFirstRun({
      onEmit: {
        'updater-check': [{ event: 'updater-available', payload: { version: '1.0.43', date: null, body: 'Signed fixes.' } }],
        'updater-install': [
          { event: 'updater-status', payload: { status: 'PENDING' } },
          { event: 'updater-download-progress', payload: { chunkLength: 250, contentLength: 1000 } },
          { event: 'updater-status', payload: { status: 'DONE' }, delayMs: 300 },
        ],
      },
    });
    await user.click(screen.getByRole('button', { name: 'Check for updates' }));
    expect(await within(panel()).findByText('Signed fixes.')).toBeInTheDocument();
    await user.click(within(panel()).getByRole('button', { name: 'Install & restart' }));

    expect(within(panel()).getByText('Downloading and verifying signature...')).toBeInTheDocument();
    const bar = await within(panel()).findByRole('progressbar');
    await waitFor(() => expect(bar).toHaveAttribute('aria-valuenow', '25'));
    expect(screen.getByRole('button', { name: 'Check for updates' })).toBeDisabled();
    act(() => void bridge.emit('manual-update-check', null));
    expect(within(panel()).getByText('Downloading and verifying signature...')).toBeInTheDocument();

    expect(await within(panel()).findByText('Update applied. Restarting...')).toBeInTheDocument();
    await waitFor(() => expect(bridge.calls.some((call) => call.kind === 'relaunch')).toBe(true), { timeout: 2000 });
    expect(bridge.calls.filter((call) => call.kind === 'emit' && call.event === 'updater-check')).toHaveLength(1);
  });

  it('shows a failure without text as unknown, and "Try again" checks anew', async () => {
    const { user } = await renderFirstRun({
      onEmit: { 'updater-check': [{ event: 'updater-status', payload: { status: 'ERROR' } }] },
    });
    await user.click(screen.getByRole('button', { name: 'Check for updates' }));
    expect(await within(panel()).findByText('Update failed: unknown error')).toBeInTheDocument();
    await user.click(within(panel()).getByRole('button', { name: 'Try again' }));
    await waitFor(() =>
      expect(bridge.calls.filter((call) => call.kind === 'emit' && call.event === 'updater-check')).toHaveLength(2),
    );
  });
});

describe('update failures', () => {
  const failing = {
    onEmit: {
      'updater-check': [
        { event: 'updater-status', payload: { status: 'ERROR', error: 'Could not fetch a valid release JSON from the remote' } },
      ],
    },
  };
  const quietNote = () => screen.queryByTestId('automatic-check-failure');

  it.each([
    ['an automatic check says so quietly under the version row', false],
    ['a check the user started shows the error panel', true],
  ])('%s', async (_, userTriggered) => {
    const { controller } = await renderFirstRun(failing);
    controller.stop(); // the card's own timed check stays out of the way
    await act(() => controller.checkForUpdates(userTriggered));
    if (userTriggered) {
      expect(within(panel()).getByText('Update failed: Could not fetch a valid release JSON from the remote')).toBeVisible();
      expect(quietNote()).toBeNull();
    } else {
      expect(panel()).toBeEmptyDOMElement();
      expect(quietNote()).toHaveTextContent('Could not check for updates: Could not fetch a valid release JSON from the remote');
      expect(quietNote()).not.toHaveTextContent('Update failed');
    }
  });

  it('"Try again" under the version row runs a check the user started', async () => {
    const { controller, user } = await renderFirstRun(failing);
    controller.stop(); // the card's own timed check stays out of the way
    await act(() => controller.checkForUpdates(false));
    await user.click(within(quietNote()!).getByRole('button', { name: 'Try again' }));
    expect(await within(panel()).findByText(/^Update failed: /)).toBeVisible();
    expect(quietNote()).toBeNull();
    expect(bridge.calls.filter((call) => call.kind === 'emit' && call.event === 'updater-check')).toHaveLength(2);
  });
});

describe('connect form', () => {
  it('keeps the input and shows the probe answer with its cause, storing nothing', async () => {
    const cause = 'The server\'s certificate has expired.';
    const { navigate, user } = await renderFirstRun({
      commands: { validate_server: { value: { reachable: false, cause } } },
    });
    await user.type(screen.getByLabelText('Server URL'), ' rizovor.acme.example/ {Enter}');
    expect(
      await screen.findByText(
        'Could not reach the Rizovor server at that URL. Check the address with your IT administrator.',
      ),
    ).toBeInTheDocument();
    expect(screen.getByText(cause)).toBeInTheDocument();
    expect(screen.getByLabelText('Server URL')).toHaveValue(' rizovor.acme.example/ ');
    expect(bridge.calls.filter((call) => call.kind === 'invoke').slice(1)).toEqual([
      expect.objectContaining({ command: 'validate_server', args: { url: 'https://rizovor.acme.example' } }),
    ]);
    expect(navigate).not.toHaveBeenCalled();
  });

  it('opens the address as the shell stored it', async () => {
    const { navigate, user } = await renderFirstRun({
      commands: {
        validate_server: { value: { reachable: true, cause: null } },
        set_server_config: { value: { serverUrl: 'https://rizovor.acme.example/Tenant' } },
      },
    });
    await user.type(screen.getByLabelText('Server URL'), 'HTTPS://Rizovor.ACME.example/Tenant/{Enter}');
    await waitFor(() => expect(navigate).toHaveBeenCalledWith('https://rizovor.acme.example/Tenant'));
  });

  it('shows the shell address rule\'s message unchanged', async () => {
    const message = 'Server URL must not contain a user name or password.';
    const { navigate, user } = await renderFirstRun({ commands: { validate_server: { error: message } } });
    await user.type(screen.getByLabelText('Server URL'), 'me:secret@rizovor.acme.example{Enter}');
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(bridge.calls.filter((call) => call.kind === 'invoke').map((call) => call.command)).toEqual([
      'get_server_config',
      'validate_server',
    ]);
    expect(navigate).not.toHaveBeenCalled();
  });

  it.each([
    ['an error without a message', {}, 'Connection failed.'],
    ['an error object', { message: 'Socket closed' }, 'Socket closed'],
  ])('words %s', async (_, error, text) => {
    const { user } = await renderFirstRun({ commands: { validate_server: { error } } });
    await user.type(screen.getByLabelText('Server URL'), 'a.example{Enter}');
    expect(await screen.findByText(text)).toBeInTheDocument();
  });
});

describe('load failure view', () => {
  const failure = { address: 'https://rizovor.acme.example/?rizovor_desktop=1.0.42', reason: 'The server refused the connection.' };

  async function renderFailure() {
    window.history.replaceState(null, '', '/index.html?load_failed=1');
    bridge = installFakeBridge({
      commands: { ...firstRun, get_load_failure: { value: failure }, clear_server_config: { value: null } },
    });
    const navigate = vi.fn();
    render(<SetupApp navigate={navigate} createUpdates={() => new UpdateController({ fetchOfferedVersion: async () => null })} />);
    await screen.findByText('The server could not be opened');
    return { navigate, user: userEvent.setup() };
  }

  afterEach(() => window.history.replaceState(null, '', '/'));

  it('names the address and the reason, and tries the same address again', async () => {
    const { navigate, user } = await renderFailure();
    expect(screen.getByText(failure.address)).toBeInTheDocument();
    expect(screen.getByRole('alert')).toHaveTextContent(failure.reason);
    await user.click(screen.getByRole('button', { name: 'Try again' }));
    expect(navigate).toHaveBeenCalledWith(failure.address);
  });

  it('changes the server: the stored one is cleared and the first-run card shows', async () => {
    const { navigate, user } = await renderFailure();
    await user.click(screen.getByRole('button', { name: 'Change server' }));
    expect(await screen.findByLabelText('Server URL')).toHaveValue('');
    expect(bridge.calls.filter((call) => call.kind === 'invoke').map((call) => call.command)).toContain(
      'clear_server_config',
    );
    expect(navigate).not.toHaveBeenCalled();
  });
});

describe('opened outside the desktop', () => {
  it('says where it runs and still offers the demo when no shell answers', async () => {
    const navigate = vi.fn();
    render(<SetupApp navigate={navigate} shellAnswerLimitMs={20} />);
    await screen.findByRole('heading', { name: 'This page runs inside Rizovor Desktop' });
    expect(screen.queryByText('Starting Rizovor...')).toBeNull();
    await userEvent.setup().click(screen.getByRole('button', { name: /Try the Demo/ }));
    expect(navigate).toHaveBeenCalledWith('demo/index.html?demo=1');
  });

  it('never says so once the shell has answered, however long the card stays', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      await renderFirstRun();
      act(() => void vi.advanceTimersByTime(60_000));
      expect(screen.queryByRole('heading', { name: 'This page runs inside Rizovor Desktop' })).toBeNull();
      expect(screen.getByLabelText('Server URL')).toBeInTheDocument();
    } finally {
      vi.useRealTimers();
    }
  });
});
