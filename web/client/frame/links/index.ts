export {
  adminConsentUrl,
  appRegistrationPortalUrl,
  conditionalAccessUrl,
  defenderAlertUrl,
  intunePolicyListUrl,
  microsoftDocs,
  microsoftLinks,
  microsoftLinksByCloud,
  sharePointAdminUrl,
  tenantCloudOf,
  type MicrosoftLinks,
  type TenantCloud,
} from './microsoftLinks';
export { openSignInInBrowser, openSignInPage, setSignInOpener, type SignInOpener, type SignInRequest } from './signInPage';
export { SignInLink, type SignInLinkProps } from './SignInLink';
export { OpenerLink, type OpenerLinkProps } from './OpenerLink';
