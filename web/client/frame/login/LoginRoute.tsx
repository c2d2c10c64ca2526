import { useAppConfig } from '../appConfig';
import { LoginPage } from './LoginPage';

// The sign-in page as the router draws it, with the build's settings.
export function LoginRoute() {
  return <LoginPage config={useAppConfig()} />;
}
