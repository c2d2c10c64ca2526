import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';

type Id = number | string;
type List = JsonObject[] | JsonObject;

export const tabletopEndpoints = {
  getTabletopScenarios: () => apiRequest<List>('GET', '/tabletop/scenarios'),
  getTabletopSessions: () => apiRequest<List>('GET', '/tabletop/sessions'),
  createTabletopSession: (scenarioKey: string, title: string) =>
    apiRequest('POST', '/tabletop/sessions', { scenarioKey, title }),
  getTabletopSession: (id: Id) => apiRequest('GET', `/tabletop/sessions/${id}`),
  joinTabletopByCode: (joinCode: string, roleKey: string) =>
    apiRequest('POST', '/tabletop/sessions/join-by-code', { joinCode, roleKey }),
  joinTabletopSession: (id: Id, roleKey: string) => apiRequest('POST', `/tabletop/sessions/${id}/join`, { roleKey }),
  startTabletopSession: (id: Id) => apiRequest('POST', `/tabletop/sessions/${id}/start`),
  advanceTabletopInject: (id: Id, direction: 'forward' | 'back' | string = 'forward') =>
    apiRequest('POST', `/tabletop/sessions/${id}/advance`, { direction }),
  jumpTabletopInject: (id: Id, injectId: string) => apiRequest('POST', `/tabletop/sessions/${id}/jump`, { injectId }),
  submitTabletopResponse: (id: Id, injectId: string, response: string) =>
    apiRequest('POST', `/tabletop/sessions/${id}/respond`, { injectId, response }),
  setTabletopFacilitatorNotes: (id: Id, notes: string) =>
    apiRequest('PUT', `/tabletop/sessions/${id}/facilitator-notes`, { notes }),
  endTabletopSession: (id: Id) => apiRequest('POST', `/tabletop/sessions/${id}/end`),
  getTabletopAAR: (id: Id) => apiRequest('GET', `/tabletop/sessions/${id}/aar`),
  tabletopAARHtmlUrl: (id: Id) => apiAddress(`/tabletop/sessions/${id}/aar.html?${tokenParam()}`),
  regenerateTabletopAAR: (id: Id) => apiRequest('POST', `/tabletop/sessions/${id}/aar/regenerate`),
};
