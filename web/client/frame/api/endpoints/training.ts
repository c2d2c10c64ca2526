import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';

export interface OnboardingCategory {
  key: string;
  label: string;
}

export interface OnboardingTask {
  key: string;
  category: string;
  title: string;
  status: string;
  kind?: string;
  body?: string;
  instructions?: string;
  actionLabel?: string;
  cmmcMapping?: string[];
  attestedAt?: string | null;
  attestedBy?: string | null;
  username?: string;
}

export interface OnboardingTasks {
  summary: { done: number; total: number; percent: number };
  categories: OnboardingCategory[];
  tasks: OnboardingTask[];
}

type List = JsonObject[] | JsonObject;

export const trainingEndpoints = {
  getMyTrainingCourses: () => apiRequest<List>('GET', '/training/my-courses'),
  submitTrainingQuiz: (courseId: string, answers: unknown) =>
    apiRequest('POST', `/training/courses/${courseId}/submit`, { answers }),
  getTrainingRoster: () => apiRequest<List>('GET', '/training/roster'),
  trainingRosterCsvUrl: () => apiAddress(`/training/roster.csv?${tokenParam()}`),
  getTrainingCatalog: () => apiRequest<List>('GET', '/training/courses'),
  updateTrainingCourse: (courseId: string, course: JsonObject) =>
    apiRequest('PUT', `/training/courses/${courseId}`, course),
  getMyOnboardingTasks: () => apiRequest<OnboardingTasks>('GET', '/onboarding/my-tasks'),
  attestOnboardingTask: (taskKey: string, note?: string) => apiRequest('POST', '/onboarding/attest', { taskKey, note }),
  getOnboardingRoster: () => apiRequest<List>('GET', '/onboarding/roster'),
  onboardingRosterCsvUrl: () => apiAddress(`/onboarding/roster.csv?${tokenParam()}`),
  resetOnboardingTask: (userId: number | string, taskKey: string) =>
    apiRequest('POST', '/onboarding/admin/reset', { userId, taskKey }),
  forceCompleteOnboardingTask: (userId: number | string, taskKey: string, note?: string) =>
    apiRequest('POST', '/onboarding/admin/force-complete', { userId, taskKey, note }),
};
