// Turns what the user typed into the address the shell probes and stores.

export const httpsRequiredMessage = 'Server URL must use HTTPS. Plain HTTP is blocked for compliance.';

export type NormalisedAddress = { kind: 'empty' } | { kind: 'insecure' } | { kind: 'ok'; url: string };

export function normaliseServerAddress(input: string): NormalisedAddress {
  let text = input.trim();
  if (text === '') return { kind: 'empty' };
  if (!/^https?:\/\//i.test(text)) text = 'https://' + text;
  text = text.replace(/\/+$/, '');
  // An http:// address is refused, never rewritten: the user must choose HTTPS knowingly.
  if (!/^https:\/\//i.test(text)) return { kind: 'insecure' };
  return { kind: 'ok', url: text };
}
