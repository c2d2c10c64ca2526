import { describe, expect, it } from 'vitest';
import type { OnboardingTask } from '../../frame';
import { seesOperationsDashboard } from './dashboardFace';
import { firstName, greetingFor } from './greeting';
import { completedLine, groupTasks, isChecklistComplete, readChecklist, ringFraction, taskBody, taskHint } from './onboarding';

describe('face of the dashboard', () => {
  it.each([
    [{ role: 'admin', permissions: {} }, true],
    [{ role: 'user', permissions: {} }, false],
    [{ role: 'user' }, false],
    [{ role: 'user', permissions: { jmlView: true } }, true],
    [{ role: 'user', permissions: { trainingAdmin: true } }, true],
    [{ role: 'user', permissions: { jmlView: false } }, false],
    [{ role: 'standard', permissions: { viewReports: true, viewEvidence: true } }, false],
  ])('%j -> operations %s', (user, operations) => {
    expect(seesOperationsDashboard(user as never)).toBe(operations);
  });
});

describe('greeting', () => {
  it.each([
    [0, 'Good morning'],
    [11, 'Good morning'],
    [12, 'Good afternoon'],
    [17, 'Good afternoon'],
    [18, 'Good evening'],
    [23, 'Good evening'],
  ])('at %i:00 says %s', (hour, greeting) => {
    expect(greetingFor(hour)).toBe(greeting);
  });

  it('says good morning at 11:59 and good afternoon at 12:00 local time', () => {
    expect(greetingFor(new Date(2026, 0, 5, 11, 59).getHours())).toBe('Good morning');
    expect(greetingFor(new Date(2026, 0, 5, 12, 0).getHours())).toBe('Good afternoon');
  });

  it.each([
    [{ full_name: 'Sam Whitcombe', username: 'standard.user' }, 'Sam'],
    [{ full_name: '', username: 'sam.w' }, 'sam.w'],
    [{ full_name: null, username: 'sam.w' }, 'sam.w'],
    [{ full_name: ' Sam', username: 'sam.w' }, 'sam.w'],
    [{ full_name: 'Cher', username: 'c' }, 'Cher'],
  ])('names %j as %s', (user, name) => {
    expect(firstName(user)).toBe(name);
  });
});

describe('checklist completion', () => {
  it.each([
    [{ done: 6, total: 6 }, true, 1],
    [{ done: 2, total: 6 }, false, 2 / 6],
    [{ done: 0, total: 0 }, false, 0],
    [{ done: 7, total: 6 }, false, 1],
  ])('%j -> complete %s, ring %f', (summary, complete, fraction) => {
    expect(isChecklistComplete(summary)).toBe(complete);
    expect(ringFraction(summary)).toBeCloseTo(fraction);
  });

  it('reads an answer with missing or oddly typed fields as an empty checklist', () => {
    expect(readChecklist({ summary: { done: '2', percent: 33.4 }, categories: 'hr', tasks: null })).toEqual({
      done: 0,
      total: 0,
      percent: 33,
      categories: [],
      tasks: [],
    });
    expect(readChecklist(undefined).tasks).toEqual([]);
  });
});

const task = (over: Partial<OnboardingTask>): OnboardingTask => ({ key: 'k', category: 'hr', title: 'T', status: 'open', username: 'sam', ...over });

describe('task grouping', () => {
  it('follows the categories, keeps server order and leaves out empty categories', () => {
    const checklist = readChecklist({
      summary: { done: 1, total: 3, percent: 33 },
      categories: [
        { key: 'training', label: 'Training' },
        { key: 'hr', label: 'HR' },
        { key: 'policies', label: 'Policies' },
      ],
      tasks: [task({ key: 'a', category: 'hr' }), task({ key: 'b', category: 'training', status: 'done' }), task({ key: 'c', category: 'hr' })],
    });
    expect(groupTasks(checklist).map((g) => [g.category.key, g.tasks.map((t) => t.key), g.done])).toEqual([
      ['training', ['b'], 1],
      ['hr', ['a', 'c'], 0],
    ]);
  });
});

describe('task lines', () => {
  const at = '2026-03-04T10:00:00Z';
  const day = new Date(at).toLocaleDateString();
  it.each([
    [{ status: 'done', attestedAt: at, attestedBy: 'sam' }, `Completed ${day}`],
    [{ status: 'done', attestedAt: at, attestedBy: 'hr.lead' }, `Completed ${day} by hr.lead`],
    [{ status: 'done', attestedAt: at, attestedBy: 'system' }, `Completed ${day}`],
    [{ status: 'done', attestedAt: at, attestedBy: 'auto-detected' }, `Completed ${day}`],
    [{ status: 'done', attestedAt: at }, `Completed ${day}`],
    [{ status: 'done' }, ''],
    [{ status: 'open', attestedAt: at }, ''],
  ])('%j -> "%s"', (over, line) => {
    expect(completedLine(task(over))).toBe(line);
  });

  it.each([
    [{ status: 'done', attestedAt: at }, `Already done - completed ${day}. Click to review the content again.`],
    [{ kind: 'auto' }, 'Auto-completes from another part of the app (training pass, first sign-in). Open it to read the explanation.'],
    [{ kind: 'external' }, 'Action you take outside the app (HR forms, etc.). Click to see exact instructions then mark done after you have submitted.'],
    [{ kind: 'policy' }, 'Click to read the policy text and acknowledge it. Your acknowledgement is recorded with timestamp for audit evidence.'],
    [{}, 'Click to read the policy text and acknowledge it. Your acknowledgement is recorded with timestamp for audit evidence.'],
  ])('hint for %j', (over, hint) => {
    expect(taskHint(task(over))).toBe(hint);
  });

  it.each([
    ['Demo Corp', '<p>{{companyName}} and {{companyName}}</p>', '<p>Demo Corp and Demo Corp</p>'],
    ['', '<p>{{companyName}}</p>', '<p>your organization</p>'],
    ['X', undefined, ''],
  ])('replaces every placeholder with "%s"', (company, body, html) => {
    expect(taskBody(body, company)).toBe(html);
  });
});
