/** Placeholder session token of the demo: stored at start and returned by the mock's sign-in. */
export const DEMO_TOKEN = 'demo-token';
