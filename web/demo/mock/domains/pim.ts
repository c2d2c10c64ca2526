import type { PimDecision, PimRequest } from '../../../client/frame/api';
import { adminConsentUrl, microsoftLinks } from '../../../client/frame/links/microsoftLinks';
import { demoUser } from '../../seed/users';
import { bodyOf, DemoFailure, route, type DemoRoute } from '../router';
import { recordAudit } from './audit';
import { ok, type DomainContext } from './context';

// The signed-in user's Entra link and the PIM requests routed to them.
export function pimRoutes(context: DomainContext): DemoRoute[] {
  const { seed, state } = context;
  const identity = (role: Parameters<typeof demoUser>[1]) => {
    const me = demoUser(state.users, role);
    return { displayName: me.full_name, upn: me.email };
  };
  const pending = (list: (typeof seed.seedPimRequests)['assignmentRequests']) =>
    list
      .filter((r) => !state.pimDecided.has(`${r.approvalId}/${r.stepId}`))
      .map(
        (r): PimRequest => ({
          id: r.approvalId,
          approvalId: r.approvalId,
          stepId: r.stepId,
          principal: { displayName: r.requester, userPrincipalName: r.requesterUpn },
          roleDefinition: r.roleDefinition,
          action: r.action,
          justification: r.justification,
          scheduleInfo: { startDateTime: r.requestedAt },
        }),
      );
  return [
    route('entraStatus', 'GET', '/api/auth/entra/status', ({ role }) => ({ linked: state.entraLinked, ...(state.entraLinked ? identity(role) : {}) })),
    route('entraMe', 'GET', '/api/auth/entra/me', ({ role }) => identity(role)),
    route('entraDeviceCodeStart', 'POST', '/api/auth/entra/device-code/start', () => ({
      ok: true,
      sessionId: 'demo-link',
      userCode: 'DEMO-LINK',
      verificationUri: microsoftLinks.deviceLogin,
    })),
    // The demo's sign-in completes at the first poll.
    route('entraDeviceCodeStatus', 'GET', '/api/auth/entra/device-code/status/:sessionId', () => {
      state.entraLinked = true;
      return { status: 'complete' };
    }),
    route('entraUnlink', 'POST', '/api/auth/entra/unlink', () => {
      state.entraLinked = false;
      return ok();
    }),
    // Asking for the consent page opens a request; the status has no outcome until the sign-in answers it.
    route('getEntraAdminConsentUrl', 'GET', '/api/auth/entra/admin-consent-url', () => {
      state.adminConsent.requested = true;
      return { url: adminConsentUrl(state.setup.tenantId, state.setup.clientId) };
    }),
    route('getEntraAdminConsentStatus', 'GET', '/api/auth/entra/admin-consent-status', () => {
      const { consentedAt, requested, outcome } = state.adminConsent;
      return requested ? { consentedAt } : { consentedAt, consentStatus: outcome };
    }),
    route('getPendingPimApprovals', 'GET', '/api/pim/pending-approvals', () => {
      if (!state.entraLinked) return new DemoFailure(409, 'Link your Entra account first.');
      return {
        assignmentRequests: pending(seed.seedPimRequests.assignmentRequests),
        eligibilityRequests: pending(seed.seedPimRequests.eligibilityRequests),
      };
    }),
    route('getMyPimApprovalSteps', 'GET', '/api/pim/my-approval-steps', () => []),
    route('approvePim', 'POST', '/api/pim/approve/:approvalId/:stepId', (ctx) => {
      // The demo's standard user holds no approver permission.
      if (ctx.role !== 'admin') return new DemoFailure(403, 'You are not a designated approver for this request.');
      const key = `${ctx.params.approvalId}/${ctx.params.stepId}`;
      const all = [...seed.seedPimRequests.assignmentRequests, ...seed.seedPimRequests.eligibilityRequests];
      const request = all.find((r) => `${r.approvalId}/${r.stepId}` === key);
      if (!request || state.pimDecided.has(key)) return new DemoFailure(404, 'No such pending request.');
      const { decision, justification } = bodyOf<PimDecision>(ctx);
      if (decision !== 'Approve' && decision !== 'Deny') return new DemoFailure(400, 'The decision is "Approve" or "Deny".');
      if (!justification?.trim()) return new DemoFailure(400, 'A justification is required.');
      state.pimDecided.add(key);
      recordAudit(context, ctx.role, decision === 'Approve' ? 'pim_approve' : 'pim_deny', `${decision} ${request.roleDefinition.displayName} for ${request.requester}: ${justification.trim()}`);
      return ok();
    }),
  ];
}

/**
 * What Microsoft's consent page would report back: an accepted consent is dated now, a declined one
 * leaves the earlier grant as it was. Answers the open request, if any.
 */
export function answerAdminConsent(context: DomainContext, accepted: boolean): void {
  const consent = context.state.adminConsent;
  consent.requested = false;
  consent.outcome = accepted ? 'granted' : 'declined';
  if (!accepted) return;
  consent.consentedAt = context.stamp();
  recordAudit(context, 'admin', 'entra_admin_consent', `Tenant-wide admin consent granted for app ${context.state.setup.clientId}`);
}
