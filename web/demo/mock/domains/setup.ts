import type {
  GraphQuery,
  ScheduledTasks,
  SetupPreview,
  SetupRecord,
  WizardProvisionRequest,
  WizardProvisioned,
  WizardSessionStatus,
  WizardStartRequest,
} from '../../../client/frame/api';
import {
  complianceScripts,
  DEMO_CLIENT_ID,
  DEMO_SERVER_URL,
  graphSamples,
  missingPermissions,
  probedPermissions,
  scheduledTasks,
  scriptSettingLabels,
  type ComplianceScript,
  type ScriptSetting,
} from '../../seed/setup';
import { adminConsentUrl, microsoftLinks } from '../../../client/frame/links/microsoftLinks';
import { appRegistrationScript, demoTenantOf, identityGovernanceScript } from '../../files/setupScripts';
import { bodyOf, DemoFailure, route, type DemoRoute } from '../router';
import { once } from '../../seed/lazySections';
import { ok, type DomainContext } from './context';

const SCRIPT_TEXT = 'text/plain; charset=utf-8';
// Sign-ins complete on the second status check, so a wizard run takes two polls (about six seconds).
const POLLS_TO_SIGN_IN = 2;


interface DemoSignIn {
  polls: number;
  fails: boolean;
  tenantId: string;
}

// A device code as Microsoft shows it: eight letters in two groups.
function userCode(n: number): string {
  const letters = 'BCDFGHJKLMNPQRSTVWXZ';
  const pick = (i: number) => letters[(n * 7 + i * 13) % letters.length];
  return `${[0, 1, 2, 3].map(pick).join('')}-${[4, 5, 6, 7].map(pick).join('')}`;
}

// The replacements a script still needs to match the saved record.
interface ScriptHit {
  setting: ScriptSetting;
  label: string;
  newValue: string;
}

function scriptHits(entry: ComplianceScript, record: SetupRecord): ScriptHit[] {
  const hits: ScriptHit[] = (Object.keys(entry.values) as Exclude<ScriptSetting, 'clientSecret'>[])
    .filter((setting) => (record[setting] ?? '') !== '' && entry.values[setting] !== record[setting])
    .map((setting) => ({ setting, label: scriptSettingLabels[setting], newValue: record[setting] ?? '' }));
  if (entry.usesSecret && !entry.secretCurrent) hits.push({ setting: 'clientSecret', label: scriptSettingLabels.clientSecret, newValue: '(stored secret)' });
  return hits;
}

// Tenant setup, the setup wizard and its repairs, and the install health.
export function setupRoutes({ seed, state }: DomainContext): DemoRoute[] {
  const scripts = complianceScripts();
  const tasks = scheduledTasks();
  const signIns = new Map<string, DemoSignIn>();
  // Set up on the first wizard request, not when the routes are laid out at the start.
  const wizard = once(() => ({ provisioned: true, tenantId: seed.seedHealth.tenant.tenantId, clientId: DEMO_CLIENT_ID, runs: 0 }));
  let repairs = 0;

  const startSignIn = (fails: boolean, tenantId: string, prefix: string) => {
    const n = signIns.size + 1;
    const sessionId = `${prefix}-${n}`;
    signIns.set(sessionId, { polls: 0, fails, tenantId });
    return { ok: true, sessionId, userCode: userCode(n), verificationUri: microsoftLinks.deviceLogin };
  };

  const signInStatus = (sessionId: string): WizardSessionStatus => {
    const signIn = signIns.get(sessionId);
    if (!signIn) return { sessionId, status: 'error', error: 'This sign-in session has expired. Start again.' };
    signIn.polls += 1;
    if (signIn.polls < POLLS_TO_SIGN_IN) return { sessionId, status: 'pending' };
    if (signIn.fails) {
      return {
        sessionId,
        status: 'error',
        error: 'AADSTS50105: The signed-in account is not a Global Administrator of the tenant. Sign in with the tenant\'s primary admin account.',
      };
    }
    return { sessionId, status: 'complete', account: { username: `admin@${signIn.tenantId || 'democorp.onmicrosoft.us'}` } };
  };

  const forAdministrators = [
    route('getSetup', 'GET', '/api/setup', (): SetupRecord => state.setup),
    route('saveSetup', 'PUT', '/api/setup', (ctx) => {
      const { clientSecret, ...fields } = bodyOf<SetupRecord>(ctx);
      Object.assign(state.setup, fields);
      // The secret is never kept or answered; the scripts learn that a new one waits for them.
      if (clientSecret) {
        state.setup.clientSecretSet = true;
        for (const entry of scripts) if (entry.usesSecret) entry.secretCurrent = false;
      }
      return ok();
    }),
    route('previewSetup', 'GET', '/api/setup/preview', (): SetupPreview => ({
      scripts: scripts.map((entry) => ({ file: entry.file, hits: scriptHits(entry, state.setup).map(({ label, newValue }) => ({ label, newValue })) })),
    })),
    route('applySetup', 'POST', '/api/setup/apply', () => {
      const results = scripts.map((entry) => {
        const hits = scriptHits(entry, state.setup);
        for (const { setting } of hits) {
          if (setting === 'clientSecret') entry.secretCurrent = true;
          else entry.values[setting] = state.setup[setting] ?? '';
        }
        return hits.length
          ? { file: entry.file, status: 'updated', applied: hits.map((h) => h.label) }
          : { file: entry.file, status: 'unchanged', message: 'Already up to date' };
      });
      return { ok: true, changed: results.filter((r) => r.status === 'updated').length, total: scripts.length, results };
    }),
    route('checkPermissions', 'GET', '/api/setup/check-permissions', () =>
      probedPermissions.map((name) => (missingPermissions[name] ? { name, ok: false, error: missingPermissions[name] } : { name, ok: true })),
    ),
    route('getIdentityGovernanceScript', 'GET', '/api/setup/identity-governance-script', () => identityGovernanceScript(demoTenantOf(state.setup)), SCRIPT_TEXT),
    route('getAppRegistrationScript', 'GET', '/api/setup/app-registration-script', () => appRegistrationScript(demoTenantOf(state.setup)), SCRIPT_TEXT),
    route('assignIdentityGovernanceRole', 'POST', '/api/setup/identity-governance-assign', () => ({
      ok: true,
      note: 'Demo: the role is already assigned in the sample tenant.',
      output: 'Connect-MgGraph -Environment USGov -UseDeviceCode\nIdentity Governance Administrator: already assigned to the Rizovor app.',
    })),
    route('rawGraphQuery', 'POST', '/api/setup/graph-query', (ctx) => {
      const { path = '' } = bodyOf<GraphQuery>(ctx);
      const data = graphSamples(seed.seedUsers)[path];
      if (data) return { ok: true, data };
      return { ok: false, error: `Request_ResourceNotFound: the demo tenant has no data for ${path || 'an empty path'}.` };
    }),
    route('getTasks', 'GET', '/api/setup/tasks', (): ScheduledTasks => ({ tasks: tasks.tasks.map((t) => ({ ...t })), stale: tasks.stale })),
    route('registerTasks', 'POST', '/api/setup/register-tasks', () => {
      for (const task of tasks.tasks) {
        task.exists = true;
        task.state ??= 'Ready';
      }
      return { ok: true, results: tasks.tasks.map((t) => ({ name: t.name, ok: true })) };
    }),
    route('wizardStatus', 'GET', '/api/wizard/status', () => ({
      connected: true,
      complete: true,
      demo: true,
      provisioned: wizard().provisioned,
      tenantId: wizard().tenantId,
      clientId: wizard().clientId,
      adminConsentUrl: adminConsentUrl(wizard().tenantId, wizard().clientId),
    })),
    // Every second run of the wizard fails at sign-in, so that both endings can be seen.
    route('wizardStart', 'POST', '/api/wizard/start', (ctx) => {
      wizard().runs += 1;
      return startSignIn(wizard().runs % 2 === 0, bodyOf<WizardStartRequest>(ctx).tenantId ?? '', 'wizard');
    }),
    route('wizardSessionStatus', 'GET', '/api/wizard/status/:sessionId', ({ params }) => signInStatus(params.sessionId)),
    route('wizardProvision', 'POST', '/api/wizard/provision', (ctx): WizardProvisioned | DemoFailure => {
      const request = bodyOf<WizardProvisionRequest>(ctx);
      const signIn = signIns.get(request.sessionId ?? '');
      if (!signIn || signIn.fails || signIn.polls < POLLS_TO_SIGN_IN) return new DemoFailure(409, 'The sign-in has not completed.');
      const tenantId = /^[0-9a-f-]{36}$/i.test(signIn.tenantId) ? signIn.tenantId : seed.seedHealth.tenant.tenantId;
      const clientId = `3f2b9c1e-5d4a-4e8b-9a7c-${String(wizard().runs).padStart(12, '0')}`;
      Object.assign(wizard(), { provisioned: true, tenantId, clientId });
      Object.assign(state.setup, { tenantId, clientId, clientSecretSet: true });
      return {
        ok: true,
        saved: { tenantId, clientId, displayName: request.displayName || 'Rizovor' },
        assignErrors: ['Directory.Read.All: permission already granted'],
      };
    }),
    route('wizardFixRedirectUri', 'POST', '/api/wizard/fix-redirect-uri', () => ({
      ok: true,
      message: 'Redirect URI checked.',
      fixes: [`${DEMO_SERVER_URL}/api/auth/entra/callback is registered`],
    })),
    route('wizardRepairAppRegistration', 'POST', '/api/wizard/repair-app-registration', () => ({
      ok: true,
      message: 'App registration repaired.',
      fixes: ['Added the missing application permission Policy.Read.All', 'Re-enabled the public client flow'],
      consentUrl: adminConsentUrl(wizard().tenantId, wizard().clientId),
    })),
    route('wizardRepairViaAdminStart', 'POST', '/api/wizard/repair-via-admin/start', () => {
      repairs += 1;
      return startSignIn(false, '', 'repair');
    }),
    route('wizardRepairViaAdminApply', 'POST', '/api/wizard/repair-via-admin/apply', (ctx) => {
      const signIn = signIns.get(bodyOf<{ sessionId: string }>(ctx).sessionId ?? '');
      if (!signIn || signIn.polls < POLLS_TO_SIGN_IN) return new DemoFailure(409, 'The sign-in has not completed.');
      return { ok: true, message: `Repair ${repairs} applied as Global Admin.`, fixes: ['Granted admin consent for 3 missing permissions'] };
    }),
  ];
  // The install's health stays readable to anyone signed in; the rest is the administrator's, as on the server.
  return [...forAdministrators, route('getHealth', 'GET', '/api/health', () => seed.seedHealth)];
}
