import { screen, waitFor, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { api, writeStored, storageKeys } from '../../frame';
import { renderWithApp, stubApi } from '../../frame/test/renderWithApp';
import { userWith } from '../../frame/test/fixtures';
import { DocumentLibrary } from './DocumentLibrary';
import { DocumentsPage } from './DocumentsPage';

// Role queries in jsdom are slow on a shared, busy machine; a whole page render can pass the default 5 s.
vi.setConfig({ testTimeout: 20_000 });

const policies = [
  { category: 'Access_Control', filename: 'AC-001 Access Control Policy.docx', relPath: 'Access_Control/AC-001.docx' },
  { category: 'Access_Control', filename: 'AC-002 Remote Access.docx', relPath: 'Access_Control/AC-002.docx' },
  { category: 'Incident_Response', filename: 'IR-001 Incident Response.docx', relPath: 'Incident_Response/IR-001.docx' },
  { category: 'Media_Protection', filename: 'MP-001.docx', relPath: 'Media_Protection/MP-001.docx' },
  { category: 'Awareness_and_Training', filename: 'AT-001.docx', relPath: 'Awareness_and_Training/AT-001.docx' },
];
const procedures = [{ category: 'Onboarding', filename: 'PR-001 New Hire.docx', relPath: 'Onboarding/PR-001.docx' }];
const artifacts = [
  { kind: 'policy', filename: 'AC-001_generated.docx', mtime: '2026-03-01T10:00:00Z', size: 1536 },
  { kind: 'policy', filename: 'IR-001_generated.docx', mtime: '2026-03-02T10:00:00Z', size: 4096 },
  { kind: 'procedure', filename: 'PR-001_generated.docx', mtime: '2026-03-03T10:00:00Z', size: 2048 },
];

let opened: string[];
beforeEach(() => {
  opened = [];
  vi.spyOn(window, 'open').mockImplementation((url) => {
    opened.push(String(url));
    return null;
  });
  writeStored(storageKeys.token, 'tok123');
});

describe('DocumentLibrary for administrators', () => {
  it('shows the grouped templates with Generate buttons and the generated documents of its kind', async () => {
    stubApi({ listPolicies: policies, listArtifacts: artifacts });
    renderWithApp(<DocumentLibrary kind="policy" />);
    expect(await screen.findByText('Access Control')).toBeInTheDocument();
    expect(screen.getByText('Incident Response')).toBeInTheDocument();
    expect(screen.getByText('Awareness and Training')).toBeInTheDocument();
    expect(screen.getAllByRole('button', { name: /^Generate / })).toHaveLength(5);
    expect(screen.getByRole('heading', { name: 'Generated Documents (2)' })).toBeInTheDocument();
    expect(screen.queryByText('PR-001_generated.docx')).not.toBeInTheDocument();
    expect(screen.getByText(/1\.5 KB/)).toBeInTheDocument();
  });

  it('opens the raw template with the token, without an opener', async () => {
    stubApi({ listPolicies: policies, listArtifacts: [] });
    const { user } = renderWithApp(<DocumentLibrary kind="policy" />);
    await user.click((await screen.findAllByRole('button', { name: /^View Template / }))[0]);
    expect(window.open).toHaveBeenCalledWith(expect.any(String), '_blank', 'noopener,noreferrer');
    expect(opened[0]).toMatch(/\/api\/docs\/raw\?kind=policy&relPath=Access_Control%2FAC-001\.docx&token=tok123$/);
  });

  it('names the template folder when there are no templates', async () => {
    stubApi({ listProcedures: [], listArtifacts: [] });
    renderWithApp(<DocumentLibrary kind="procedure" />);
    expect(
      await screen.findByText('No procedure templates found under C:\\Users\\Administrator\\Documents\\Compliance\\Procedures.'),
    ).toBeInTheDocument();
    expect(screen.queryByText(/Generated Documents/)).not.toBeInTheDocument();
  });

  const QUESTION = 'Associate this document with a specific control (e.g. AC.L2-3.1.1)? Leave blank for generic.';
  const answer = async (user: ReturnType<typeof renderWithApp>['user'], text: string) => {
    const dialog = await screen.findByRole('dialog');
    if (text) await user.type(within(dialog).getByLabelText(QUESTION), text);
    await user.click(within(dialog).getByRole('button', { name: 'Generate' }));
  };

  it.each([
    ['a control', 'AC.L2-3.1.1', 'AC.L2-3.1.1'],
    ['a blank answer', '', null],
  ])('generates with %s, opens the download and reloads', async (_, text, controlId) => {
    stubApi({ listPolicies: policies, listArtifacts: [], generateDoc: { ok: true, downloadUrl: '/api/docs/artifact?kind=policy&name=x.docx' } });
    const { user } = renderWithApp(<DocumentLibrary kind="policy" />);
    await user.click((await screen.findAllByRole('button', { name: /^Generate / }))[2]);
    expect(within(screen.getByRole('dialog')).getByLabelText(QUESTION)).toHaveValue('');
    await answer(user, text);
    await waitFor(() => expect(api.listPolicies).toHaveBeenCalledTimes(2));
    expect(api.generateDoc).toHaveBeenCalledWith({ kind: 'policy', relPath: 'Incident_Response/IR-001.docx', controlId });
    expect(opened).toEqual([expect.stringMatching(/^http.*\/api\/docs\/artifact\?kind=policy&name=x\.docx&token=tok123$/)]);
  });

  it('generates nothing when the question is cancelled', async () => {
    stubApi({ listPolicies: policies, listArtifacts: [], generateDoc: { ok: true } });
    const { user } = renderWithApp(<DocumentLibrary kind="policy" />);
    await user.click((await screen.findAllByRole('button', { name: /^Generate / }))[0]);
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(api.generateDoc).not.toHaveBeenCalled();
  });

  it('sends one request on a double click and marks the button busy, keeping its focus, while generating', async () => {
    let finish: (v: { ok: boolean }) => void = () => {};
    stubApi({ listPolicies: policies, listArtifacts: [], generateDoc: () => new Promise((r) => (finish = r)) });
    const { user } = renderWithApp(<DocumentLibrary kind="policy" />);
    const button = (await screen.findAllByRole('button', { name: /^Generate / }))[0];
    await user.dblClick(button);
    await answer(user, '');
    expect(api.generateDoc).toHaveBeenCalledTimes(1);
    expect(button).toHaveAttribute('aria-disabled', 'true');
    await user.click(button);
    expect(button).toHaveFocus();
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    finish({ ok: false });
    await waitFor(() => expect(button).not.toHaveAttribute('aria-busy'));
    expect(api.generateDoc).toHaveBeenCalledTimes(1);
    expect(opened).toEqual([]);
  });

  it('shows a failed generation in the red box and keeps the lists', async () => {
    stubApi({ listPolicies: policies, listArtifacts: [], generateDoc: new Error('Template is locked') });
    const { user } = renderWithApp(<DocumentLibrary kind="policy" />);
    const button = (await screen.findAllByRole('button', { name: /^Generate / }))[0];
    await user.click(button);
    await answer(user, '');
    expect(await screen.findByRole('alert')).toHaveTextContent('Template is locked');
    expect(button).toBeEnabled();
    expect(screen.getAllByRole('button', { name: /^Generate / })).toHaveLength(5);
  });

  it('shows a failed load in the red box', async () => {
    stubApi({ listPolicies: policies, listArtifacts: new Error('Documents folder missing') });
    renderWithApp(<DocumentLibrary kind="policy" />);
    expect(await screen.findByRole('alert')).toHaveTextContent('Documents folder missing');
  });
});

describe('DocumentLibrary for everybody else', () => {
  it('is a read-only archive: generated versions first, then templates, counted in the title', async () => {
    stubApi({ listPolicies: policies, listArtifacts: artifacts });
    renderWithApp(<DocumentLibrary kind="policy" />, { user: userWith('complianceView') });
    expect(await screen.findByRole('heading', { name: 'Policies (7)' })).toBeInTheDocument();
    expect(screen.getByText('Most Recent Versions')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: /^Generate / })).not.toBeInTheDocument();
    expect(screen.queryByText('Templates')).not.toBeInTheDocument();
    const order = [...document.querySelectorAll('li')].map((li) => li.textContent ?? '');
    expect(order[0]).toContain('AC-001_generated.docx');
    expect(order[2]).toContain('AC-001 Access Control Policy.docx');
    // A name cut short by the column keeps its whole text as the hover title.
    for (const name of ['AC-001_generated.docx', 'AC-001 Access Control Policy.docx']) {
      expect(screen.getByText(name)).toHaveAttribute('title', name);
    }
  });

  it('opens a generated document with the token', async () => {
    stubApi({ listPolicies: [], listArtifacts: artifacts });
    const { user } = renderWithApp(<DocumentLibrary kind="policy" />, { user: userWith() });
    const row = (await screen.findByText('IR-001_generated.docx')).closest('li')!;
    await user.click(within(row).getByRole('button', { name: 'View IR-001_generated.docx' }));
    expect(opened[0]).toMatch(/\/api\/docs\/artifact\?kind=policy&name=IR-001_generated\.docx&token=tok123$/);
  });

  it('says nothing is published when both lists are empty', async () => {
    stubApi({ listProcedures: [], listArtifacts: [] });
    renderWithApp(<DocumentLibrary kind="procedure" />, { user: userWith() });
    expect(await screen.findByText('No procedures have been published yet.')).toBeInTheDocument();
  });
});

describe('DocumentsPage', () => {
  it('switches kinds, reloading both lists and hiding the other kind', async () => {
    stubApi({ listPolicies: policies, listProcedures: procedures, listArtifacts: artifacts });
    const { user } = renderWithApp(<DocumentsPage />);
    expect(screen.getByRole('heading', { name: 'Documents' })).toBeInTheDocument();
    expect(await screen.findByText('AC-001_generated.docx')).toBeInTheDocument();
    await user.click(screen.getByRole('tab', { name: 'Procedures' }));
    expect(await screen.findByText('PR-001_generated.docx')).toBeInTheDocument();
    expect(screen.queryByText('AC-001_generated.docx')).not.toBeInTheDocument();
    expect(api.listProcedures).toHaveBeenCalledTimes(1);
    expect(api.listArtifacts).toHaveBeenCalledTimes(2);
    expect(screen.getByRole('tab', { name: 'Procedures' })).toHaveAttribute('aria-selected', 'true');
  });
});
