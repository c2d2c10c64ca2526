import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { api } from '../../../frame';
import { renderWithApp, stubApi } from '../../../frame/test/renderWithApp';
import { adminUser, userWith } from '../../../frame/test/fixtures';
import { ControlCard } from './ControlCard';
import { makeControl } from '../model/controlFixture';

const control = makeControl(
  'SI.L2-3.14.5',
  {
    nistDescription: 'Perform periodic scans.',
    implementation: 'Baseline text',
    scriptable: true,
    remediationScript: 'enable-defender.ps1',
    graphDeploy: true,
    legacyEvidence: ['SSP-7.2'],
  },
  { status: 'in-progress', notes: 'old notes' },
);

const requirements = {
  policies: [{ label: 'Malware Policy', baseId: 'SI-P', templates: [{ templateBase: 'SI_001_Malware_Policy', diskFile: 'SI/SI_001_Malware_Policy.docx' }] }],
  procedures: [],
};

function stubDetails() {
  stubApi({
    getControl: { ...control, evidence: [{ filename: 'scan.json', size: 4096 }] },
    getControlDocLinks: { policies: [{ filename: 'si-malware_policy_v1.docx', generatedAt: '2026-05-01T00:00:00Z' }], procedures: [] },
    getControlRequirements: requirements,
    getControlMdeData: { applicable: true, vulnerabilities: { total: 3, critical: 1, high: 0, exploitable: 0, top5: [{ id: 'CVE-1', severity: 'Critical', exposedMachines: 2 }] } },
    getGroups: [{ id: 'g1', displayName: 'CMMC-IT' }],
    previewControlScript: { script: 'Set-MpPreference' },
  });
}

function renderCard(user = adminUser, onChange = vi.fn()) {
  return { onChange, ...renderWithApp(<ControlCard control={control} expanded onToggle={vi.fn()} onChange={onChange} />, { user }) };
}

describe('control card by role', () => {
  it.each([
    ['administrator', adminUser, true],
    ['standard user', userWith('complianceView'), false],
  ])('%s', async (_, user, admin) => {
    stubDetails();
    renderCard(user);
    expect(await screen.findByText('scan.json')).toBeInTheDocument();
    expect(screen.getByText('(4 KB)')).toBeInTheDocument();
    expect(screen.getByText('SSP-7.2')).toBeInTheDocument();
    expect(screen.getByText('Defender Signals')).toBeInTheDocument();
    expect(await screen.findByText('Malware Policy')).toBeInTheDocument();
    const adminOnly = ['Edit', 'Preview & Deploy', 'Create Policy', 'Run Quick Scan', 'Capture Evidence', 'Save'];
    for (const name of adminOnly) expect(screen.queryByRole('button', { name: new RegExp(name) }) !== null).toBe(admin);
    expect(screen.queryByRole('combobox', { name: 'Status' }) !== null).toBe(admin);
    expect(screen.queryByRole('button', { name: /Generate v002/ }) !== null).toBe(admin);
    expect(screen.queryByRole('button', { name: /View latest/ }) !== null).toBe(!admin);
    if (admin) expect(screen.getByRole('textbox', { name: 'Notes' })).toHaveValue('old notes');
    else expect(screen.getByText('old notes')).toBeInTheDocument();
  });
});

describe('control card actions', () => {
  it.each([
    ['without opening the editor', null, { status: 'complete', notes: 'old notes' }],
    ['editing back to the baseline text', 'Baseline text', { status: 'complete', notes: 'old notes', overrideImplementation: null }],
    ['with an edited text', 'Our own words', { status: 'complete', notes: 'old notes', overrideImplementation: 'Our own words' }],
  ])('Save %s', async (_, edited, body) => {
    stubDetails();
    stubApi({ updateControlStatus: {} });
    const { user, onChange } = renderCard();
    if (edited !== null) {
      await user.click(screen.getByRole('button', { name: 'Edit' }));
      fireEvent.input(screen.getByRole('textbox', { name: 'Implementation' }), { target: { value: edited } });
    }
    await user.selectOptions(screen.getByRole('combobox', { name: 'Status' }), 'complete');
    await user.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(onChange).toHaveBeenCalled());
    expect(api.updateControlStatus).toHaveBeenCalledWith('SI.L2-3.14.5', body);
  });

  it.each([
    ['MFA', 'IA.L2-3.5.3', 'MFA for remote and privileged users only (-3 points)'],
    ['encryption', 'SC.L2-3.13.11', 'Encryption used, but not FIPS-validated (-3 points)'],
  ])('keeps the partial choice for %s with the status, and shows it read-only to others', async (_, id, partialText) => {
    stubDetails();
    stubApi({ updateControlStatus: {} });
    const partial = makeControl(id, {}, { status: 'in-progress', partialCredit: false });
    const onChange = vi.fn();
    const admin = renderWithApp(<ControlCard control={partial} expanded onToggle={vi.fn()} onChange={onChange} />);
    await admin.user.click(screen.getByRole('radio', { name: partialText }));
    await admin.user.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(onChange).toHaveBeenCalled());
    expect(api.updateControlStatus).toHaveBeenCalledWith(id, { status: 'in-progress', notes: '', partialCredit: true });
    admin.unmount();
    renderWithApp(<ControlCard control={{ ...partial, state: { ...partial.state, partialCredit: true } }} expanded onToggle={vi.fn()} onChange={vi.fn()} />, {
      user: userWith('complianceView'),
    });
    expect(screen.getByText(partialText)).toBeInTheDocument();
    expect(screen.queryByRole('radio')).not.toBeInTheDocument();
  });

  it('tells a reader that a complete control counts as met, whatever the partial choice', () => {
    stubDetails();
    const complete = makeControl('IA.L2-3.5.3', {}, { status: 'complete', partialCredit: false });
    renderWithApp(<ControlCard control={complete} expanded onToggle={vi.fn()} onChange={vi.fn()} />, { user: userWith('complianceView') });
    expect(screen.getByText('Counts as met while the control is complete or not applicable.')).toBeInTheDocument();
    expect(screen.queryByText(/No MFA in place/)).not.toBeInTheDocument();
  });

  it('offers no partial choice and sends none where the scoring has no partial case', async () => {
    stubDetails();
    stubApi({ updateControlStatus: {} });
    const { user, onChange } = renderCard();
    expect(screen.queryByRole('radio')).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(onChange).toHaveBeenCalled());
    expect(api.updateControlStatus).toHaveBeenCalledWith('SI.L2-3.14.5', { status: 'in-progress', notes: 'old notes' });
  });

  it('sends one request for a double click on Save, and shows a failure in the card', async () => {
    stubDetails();
    let fail: (e: Error) => void = () => undefined;
    stubApi({ updateControlStatus: () => new Promise((_, reject) => (fail = reject)) });
    renderCard();
    const save = screen.getByRole('button', { name: 'Save' });
    fireEvent.click(save);
    fireEvent.click(save);
    expect(api.updateControlStatus).toHaveBeenCalledTimes(1);
    fail(new Error('Denied'));
    expect(await screen.findByRole('alert')).toHaveTextContent('Save failed: Denied');
  });

  it('captures evidence: two names and an ellipsis, the verdict, then reloads', async () => {
    stubDetails();
    stubApi({ remediateControl: { files: [{ filename: 'a.json' }, { filename: 'b.json' }, { filename: 'c.json' }], verdict: { status: 'fail', message: 'Scan off' } } });
    const { user, onChange } = renderCard();
    await screen.findByText('scan.json');
    await user.click(screen.getByRole('button', { name: 'Capture Evidence' }));
    expect(await screen.findByText('Captured 3 files: a.json, b.json…')).toBeInTheDocument();
    expect(screen.getByText('✗ FAILED - Scan off')).toBeInTheDocument();
    expect(onChange).toHaveBeenCalled();
    await waitFor(() => expect(api.getControl).toHaveBeenCalledTimes(2));
  });

  it('fetches the script once and deploys to the chosen group', async () => {
    stubDetails();
    stubApi({ deployControlScript: { assigned: true } });
    const { user } = renderCard();
    const panel = screen.getByText('Deploy PowerShell to Endpoints').closest('section')!;
    await user.click(within(panel).getByRole('button', { name: 'Preview & Deploy' }));
    expect(await within(panel).findByText('Set-MpPreference')).toBeInTheDocument();
    await user.selectOptions(await within(panel).findByRole('combobox'), 'g1');
    await user.click(within(panel).getByRole('button', { name: 'Deploy to Intune' }));
    expect(await within(panel).findByText('Uploaded to Intune and assigned to group successfully.')).toBeInTheDocument();
    expect(api.deployControlScript).toHaveBeenCalledWith('SI.L2-3.14.5', { groupId: 'g1' });
    await user.click(within(panel).getByRole('button', { name: 'Hide Script' }));
    await user.click(within(panel).getByRole('button', { name: 'Preview & Deploy' }));
    expect(api.previewControlScript).toHaveBeenCalledTimes(1);
  });

  it('keeps a failed script fetch as the script text', async () => {
    stubDetails();
    stubApi({ previewControlScript: new Error('No script') });
    const { user } = renderCard();
    await user.click(screen.getByRole('button', { name: 'Preview & Deploy' }));
    expect(await screen.findByText('# Error: No script')).toBeInTheDocument();
  });

  it('runs the Defender scan with the default choices and reports the dispatch', async () => {
    stubDetails();
    stubApi({ runTenantDefenderScan: { scanType: 'quick', succeeded: 2, total: 3, scope: 'tenant', results: [{ ok: false, device: 'PC-9', error: 'offline' }] } });
    const { user, onChange } = renderCard();
    await user.click(screen.getByRole('button', { name: 'Run Quick Scan' }));
    expect(await screen.findByText('quick scan dispatched: 2 of 3 device(s) accepted the request tenant-wide.')).toBeInTheDocument();
    expect(screen.getByText('Show 1 failure(s)')).toBeInTheDocument();
    expect(api.runTenantDefenderScan).toHaveBeenCalledWith({ scanType: 'quick' });
    expect(screen.queryByText('Scan type')).not.toBeInTheDocument();
    expect(onChange).toHaveBeenCalled();
  });

  it('offers the legacy repair when the old access review already exists', async () => {
    stubDetails();
    stubApi({
      graphDeployControl: { existed: true, name: 'Disable Inactive Accounts' },
      fixLegacyAccessReview: { created: true, name: 'CMMC Quarterly Access Recertification', id: 'r1' },
    });
    const { user } = renderCard();
    await user.click(screen.getByRole('button', { name: 'Create Policy' }));
    await user.click(await screen.findByRole('button', { name: 'Delete legacy review + recreate with clearer name' }));
    expect(screen.getByRole('dialog')).toHaveTextContent('Any in-flight reviewer decisions on the old review will be lost.');
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    expect(await screen.findByText('CMMC Quarterly Access Recertification')).toBeInTheDocument();
    expect(screen.getByText('Policy ID: r1')).toBeInTheDocument();
  });

  it('generates the next version of a required document for this control', async () => {
    stubDetails();
    stubApi({ generateDoc: { ok: true, downloadUrl: '/api/docs/artifact?kind=policy&name=x.docx' } });
    const open = vi.spyOn(window, 'open').mockImplementation(() => null);
    localStorage.setItem('token', 'tk');
    const { user, onChange } = renderCard();
    await user.click(await screen.findByRole('button', { name: /Generate v002/ }));
    await waitFor(() => expect(onChange).toHaveBeenCalled());
    expect(api.generateDoc).toHaveBeenCalledWith({ kind: 'policy', relPath: 'SI/SI_001_Malware_Policy.docx', controlId: 'SI.L2-3.14.5' });
    expect(open).toHaveBeenCalledWith(expect.stringMatching(/\/api\/docs\/artifact\?kind=policy&name=x\.docx&token=tk$/), '_blank', 'noopener,noreferrer');
    expect(api.getControlDocLinks).toHaveBeenCalledTimes(2);
  });
});

// The page hands the card a new record when a reload brings a changed one; its own re-renders keep the same one.
function Reloading({ next }: { next: typeof control }) {
  const [record, setRecord] = useState(control);
  return (
    <>
      <button type="button" onClick={() => setRecord(next)}>
        Reload
      </button>
      <ControlCard control={record} expanded onToggle={vi.fn()} onChange={vi.fn()} />
    </>
  );
}

describe('control card edits across reloads', () => {
  it.each([
    ['a new record resets them to it', { ...control, state: { ...control.state, status: 'complete', notes: 'saved notes' } }, 'saved notes', 'complete'],
    ['the same record keeps them', control, 'typed notes', 'not-started'],
  ])('%s', async (_, next, notes, status) => {
    stubDetails();
    const { user } = renderWithApp(<Reloading next={next} />);
    fireEvent.input(screen.getByRole('textbox', { name: 'Notes' }), { target: { value: 'typed notes' } });
    await user.selectOptions(screen.getByRole('combobox', { name: 'Status' }), 'not-started');
    await user.click(screen.getByRole('button', { name: 'Reload' }));
    expect(screen.getByRole('textbox', { name: 'Notes' })).toHaveValue(notes);
    expect(screen.getByRole('combobox', { name: 'Status' })).toHaveValue(status);
  });
});
