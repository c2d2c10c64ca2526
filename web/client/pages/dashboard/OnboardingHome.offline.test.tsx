import { screen } from '@testing-library/react';
import { expect, it, vi } from 'vitest';
import type { OnboardingTasks } from '../../frame';
import { renderWithApp, stubApi } from '../../frame/test/renderWithApp';
import { userWith } from '../../frame/test/fixtures';
import { OnboardingHome } from './OnboardingHome';

// The task dialog's chunk cannot be fetched (the server went away, a broken install).
vi.mock('./TaskDialog', () => {
  throw new Error('offline');
});

const tasks: OnboardingTasks = {
  summary: { done: 0, total: 1, percent: 0 },
  categories: [{ key: 'policies', label: 'Policies to acknowledge' }],
  tasks: [{ key: 'aup', category: 'policies', title: 'Read the Acceptable Use Policy', status: 'open', kind: 'policy', body: '<p>Rules.</p>', username: 'casey' }],
};

it('says a task could not be opened and keeps the focus on it', async () => {
  stubApi({ getMyOnboardingTasks: tasks });
  const { user } = renderWithApp(<OnboardingHome />, { user: userWith() });
  const task = await screen.findByText('Read the Acceptable Use Policy');
  await user.click(task);
  expect(await screen.findByRole('alert')).toHaveTextContent(/^The task could not be opened\./);
  expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  expect(task.closest('button')).toHaveFocus();
});
