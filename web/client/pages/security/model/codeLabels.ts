// Defender and Graph send codes ("ConfigurationChange", "windows_11", "newAlert"); people read words.

// Names the codes do not spell out.
const productNames: Record<string, string> = {
  jre: 'Java Runtime Environment',
  edge_chromium_based: 'Microsoft Edge',
};

// "ConfigurationChange" -> Configuration, Change; "windows_11" -> windows, 11; "MFARequired" -> MFA, Required.
function wordsOf(code: string): string[] {
  return code
    .split(/[_\s-]+|(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])|(?<=[a-zA-Z])(?=\d)/)
    .filter(Boolean);
}

const isAcronym = (word: string) => word.length > 1 && word === word.toUpperCase() && /[A-Z]/.test(word);
const capitalised = (word: string) => word.charAt(0).toUpperCase() + word.slice(1);

// "Configuration change": a code as a phrase, acronyms kept.
export function codePhrase(code: string | null | undefined, missing = '-'): string {
  const words = wordsOf(code ?? '');
  if (words.length === 0) return missing;
  return words.map((word, i) => (isAcronym(word) ? word : i === 0 ? capitalised(word.toLowerCase()) : word.toLowerCase())).join(' ');
}

// "Windows 11": a product's name, left alone when the server already sent one written for people.
export function productLabel(product: string | null | undefined): string {
  const name = (product ?? '').trim();
  if (!name) return '-';
  const known = productNames[name.toLowerCase()];
  if (known) return known;
  if (/\s/.test(name) || name !== name.toLowerCase()) return name;
  return wordsOf(name).map(capitalised).join(' ');
}

export function remediationTypeLabel(type: string | null | undefined): string {
  return codePhrase(type, 'Unknown');
}
