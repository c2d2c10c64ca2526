import type { TabletopSessionDetail } from '../../../client/frame/api';
import { demoUser } from '../../seed/users';
import type { TabletopSessionState } from '../state';
import { bodyOf, DemoFailure, route, type DemoRoute, type RouteContext } from '../router';
import { escapeHtml, htmlTable } from '../../files/formats';
import { ok, type DomainContext } from './context';

// Incident-response tabletop exercises, run in the page by the signed-in demo user.
export function tabletopRoutes({ seed, state, stamp, newId }: DomainContext): DemoRoute[] {
  // Read on the first exercise request, not when the routes are laid out at the start.
  const scenarios = () => seed.seedTabletop.scenarios;
  const roles = () => seed.seedTabletop.roles;
  const me = (ctx: RouteContext) => demoUser(state.users, ctx.role);
  const find = (id: string) => state.tabletop.find((s) => String(s.id) === id);
  const missing = () => new DemoFailure(404, 'No such exercise.');
  const scenarioOf = (s: TabletopSessionState) => scenarios().find((x) => x.key === s.scenarioKey) ?? scenarios()[0];
  const detail = (s: TabletopSessionState, ctx: RouteContext): TabletopSessionDetail => {
    const user = me(ctx);
    const person = (userId: number) => state.users.find((u) => u.id === userId);
    const mine = s.participants.find((p) => p.userId === user.id);
    return {
      session: { id: s.id, title: s.title, status: s.status, joinCode: s.joinCode, currentInjectIdx: s.currentInjectIdx, facilitatorNotes: s.facilitatorNotes, completedAt: s.completedAt },
      scenario: scenarioOf(s),
      roles: roles(),
      participants: s.participants.map((p, i) => ({ id: i + 1, ...p, fullName: person(p.userId)?.full_name, username: person(p.userId)?.username })),
      responses: s.responses.map((r) => ({ ...r, participantUserId: r.userId, participantFullName: person(r.userId)?.full_name, participantUsername: person(r.userId)?.username })),
      isFacilitator: s.facilitator === user.username,
      myParticipant: mine ? { userId: mine.userId, roleKey: mine.roleKey } : null,
    };
  };
  const withSession = (handler: (s: TabletopSessionState, ctx: RouteContext) => ReturnType<typeof ok> | DemoFailure) => (ctx: RouteContext) => {
    const s = find(ctx.params.id);
    return s ? handler(s, ctx) : missing();
  };
  const join = (s: TabletopSessionState, ctx: RouteContext, roleKey: string | undefined) => {
    if (!roleKey || !roles().some((r) => r.key === roleKey)) return new DemoFailure(400, 'Pick a role.');
    const user = me(ctx);
    if (s.participants.some((p) => p.roleKey === roleKey && p.userId !== user.id)) return new DemoFailure(409, 'That role is taken.');
    s.participants = [...s.participants.filter((p) => p.userId !== user.id), { userId: user.id, roleKey }];
    return null;
  };
  // The colleagues of the demo: one of them stands by in a new lobby, and they answer each new inject.
  const colleagueFor = (userId: number) => (userId === 3 ? { userId: 6, roleKey: 'security-analyst' } : { userId: 3, roleKey: 'it-ops' });
  const colleaguesRespond = (s: TabletopSessionState, ctx: RouteContext) => {
    const inject = scenarioOf(s).injects[s.currentInjectIdx ?? 0];
    if (!inject) return;
    for (const p of s.participants) {
      if (p.userId === me(ctx).id || s.responses.some((r) => r.injectId === inject.id && r.userId === p.userId)) continue;
      const prompt = inject.prompts?.[p.roleKey];
      const response = prompt ? `On "${prompt}": following the IR plan, step by step.` : 'Noted; standing by for the next update.';
      s.responses.push({ id: newId(), injectId: inject.id, userId: p.userId, roleKey: p.roleKey, response, submittedAt: stamp() });
    }
  };
  return [
    route('getTabletopScenarios', 'GET', '/api/tabletop/scenarios', () => seed.seedTabletop),
    route('getTabletopSessions', 'GET', '/api/tabletop/sessions', () => ({
      sessions: state.tabletop.map((s) => ({
        id: s.id,
        title: s.title,
        status: s.status,
        facilitatorFullName: state.users.find((u) => u.username === s.facilitator)?.full_name,
        scenarioTitle: scenarioOf(s).title,
        startedAt: s.startedAt,
        completedAt: s.completedAt,
      })),
    })),
    route('createTabletopSession', 'POST', '/api/tabletop/sessions', (ctx) => {
      const { scenarioKey, title } = bodyOf<{ scenarioKey: string; title: string }>(ctx);
      const scenario = scenarios().find((s) => s.key === scenarioKey);
      if (!scenario) return new DemoFailure(400, 'Unknown scenario.');
      const id = newId();
      const joinCode = `DEMO${String(id).slice(-2).padStart(2, '0')}`;
      // A colleague is waiting in the lobby at once, so the demo's facilitator can join and start.
      const colleague = colleagueFor(me(ctx).id);
      state.tabletop.unshift({
        id,
        scenarioKey: scenario.key,
        title: title || scenario.title,
        status: 'lobby',
        joinCode,
        facilitator: me(ctx).username,
        facilitatorNotes: '',
        startedAt: null,
        completedAt: null,
        participants: [colleague],
        responses: [],
      });
      return { id, title: title || scenario.title, joinCode };
    }),
    route('getTabletopSession', 'GET', '/api/tabletop/sessions/:id', (ctx) => {
      const s = find(ctx.params.id);
      return s ? detail(s, ctx) : missing();
    }),
    route('joinTabletopByCode', 'POST', '/api/tabletop/sessions/join-by-code', (ctx) => {
      const { joinCode, roleKey } = bodyOf<{ joinCode: string; roleKey: string }>(ctx);
      const s = state.tabletop.find((x) => x.joinCode === (joinCode ?? '').toUpperCase());
      if (!s) return new DemoFailure(404, 'No exercise has that code.');
      return join(s, ctx, roleKey) ?? { sessionId: s.id };
    }),
    route('joinTabletopSession', 'POST', '/api/tabletop/sessions/:id/join', withSession((s, ctx) => join(s, ctx, bodyOf<{ roleKey: string }>(ctx).roleKey) ?? ok())),
    route('startTabletopSession', 'POST', '/api/tabletop/sessions/:id/start', withSession((s, ctx) => {
      if (s.facilitator !== me(ctx).username) return new DemoFailure(403, 'Only the facilitator starts the exercise.');
      if (s.participants.length < 2) return new DemoFailure(409, 'Need at least 2 people in the lobby.');
      Object.assign(s, { status: 'active', currentInjectIdx: 0, startedAt: stamp() });
      colleaguesRespond(s, ctx);
      return ok();
    })),
    // "forward" may pass the last inject (the wrap-up before the end); "back" returns from there.
    route('advanceTabletopInject', 'POST', '/api/tabletop/sessions/:id/advance', withSession((s, ctx) => {
      if (s.status !== 'active') return new DemoFailure(409, 'The exercise is not running.');
      const step = bodyOf<{ direction: string }>(ctx).direction === 'back' ? -1 : 1;
      s.currentInjectIdx = Math.min(scenarioOf(s).injects.length, Math.max(0, (s.currentInjectIdx ?? 0) + step));
      if (step > 0) colleaguesRespond(s, ctx);
      return ok();
    })),
    route('jumpTabletopInject', 'POST', '/api/tabletop/sessions/:id/jump', withSession((s, ctx) => {
      const index = scenarioOf(s).injects.findIndex((i) => i.id === bodyOf<{ injectId: string }>(ctx).injectId);
      if (index < 0) return new DemoFailure(400, 'No such inject.');
      s.currentInjectIdx = index;
      return ok();
    })),
    route('submitTabletopResponse', 'POST', '/api/tabletop/sessions/:id/respond', withSession((s, ctx) => {
      const { injectId, response } = bodyOf<{ injectId: string; response: string }>(ctx);
      const user = me(ctx);
      const roleKey = s.participants.find((p) => p.userId === user.id)?.roleKey;
      if (!roleKey) return new DemoFailure(409, 'Join the exercise with a role first.');
      if (s.status !== 'active') return new DemoFailure(409, 'Responses are locked.');
      if (!injectId || !response) return new DemoFailure(400, 'A response is required.');
      s.responses.push({ id: newId(), injectId, userId: user.id, roleKey, response, submittedAt: stamp() });
      return ok();
    })),
    route('setTabletopFacilitatorNotes', 'PUT', '/api/tabletop/sessions/:id/facilitator-notes', withSession((s, ctx) => {
      s.facilitatorNotes = bodyOf<{ notes: string }>(ctx).notes ?? '';
      return ok();
    })),
    route('endTabletopSession', 'POST', '/api/tabletop/sessions/:id/end', withSession((s, ctx) => {
      if (s.facilitator !== me(ctx).username) return new DemoFailure(403, 'Only the facilitator ends the exercise.');
      Object.assign(s, { status: 'completed', completedAt: stamp() });
      return ok();
    })),
    route('getTabletopAAR', 'GET', '/api/tabletop/sessions/:id/aar', ({ params }) => {
      const s = find(params.id);
      return s ? { sessionId: s.id, title: s.title, generatedAt: s.completedAt ?? stamp() } : missing();
    }),
    route('regenerateTabletopAAR', 'POST', '/api/tabletop/sessions/:id/aar/regenerate', ({ params }) => {
      const s = find(params.id);
      return s ? { sessionId: s.id, title: s.title, generatedAt: stamp() } : missing();
    }),
  ];
}

/** The After-Action Report as the server writes it: scenario, team, every inject with its decision log, the facilitator's notes. */
export function tabletopAarHtml({ seed, state }: DomainContext, id: string): { title: string; body: string } | null {
  const session = state.tabletop.find((s) => String(s.id) === id);
  if (!session) return null;
  const { scenarios, roles } = seed.seedTabletop;
  const scenario = scenarios.find((x) => x.key === session.scenarioKey) ?? scenarios[0];
  const person = (userId: number) => state.users.find((u) => u.id === userId)?.full_name ?? `User ${userId}`;
  const role = (key: string) => roles.find((r) => r.key === key)?.name ?? key;
  const team = session.participants.map((p) => [person(p.userId), role(p.roleKey)]);
  const injects = scenario.injects.map((inject, i) => {
    const log = session.responses
      .filter((r) => r.injectId === inject.id)
      .map((r) => `<li><strong>${escapeHtml(role(r.roleKey))}</strong> (${escapeHtml(person(r.userId))}, ${escapeHtml(r.submittedAt)}): ${escapeHtml(r.response)}</li>`);
    return `<h3>Inject ${i + 1}: ${escapeHtml(inject.title)}</h3>${log.length ? `<ul>${log.join('')}</ul>` : '<p>No responses captured for this inject.</p>'}`;
  });
  const body = [
    `<p>Scenario: ${escapeHtml(scenario.title)}. Status: ${escapeHtml(session.status)}. Started ${escapeHtml(session.startedAt ?? '-')}, ended ${escapeHtml(session.completedAt ?? '-')}.</p>`,
    `<p>Controls: ${escapeHtml((scenario.cmmcMapping ?? []).join(', '))}. Evidence IR-T-001.</p>`,
    '<h2>Team</h2>',
    htmlTable(['Participant', 'Role'], team),
    '<h2>Decision log</h2>',
    ...injects,
    '<h2>Lessons learned (facilitator notes)</h2>',
    `<p>${escapeHtml(session.facilitatorNotes || '-')}</p>`,
  ].join('\n');
  return { title: `After-Action Report: ${session.title}`, body };
}
