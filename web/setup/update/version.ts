// Version order for update offers: the first three dotted pieces, each read as its leading integer.

function pieces(version: string | null | undefined): number[] {
  const text = version ? version : '0.0.0';
  return text.split('.').map((piece) => {
    const digits = /^\d+/.exec(piece);
    return digits ? Number.parseInt(digits[0], 10) : 0;
  });
}

export function isNewerVersion(candidate: string | null | undefined, current: string | null | undefined): boolean {
  const next = pieces(candidate);
  const now = pieces(current);
  for (let i = 0; i < 3; i++) {
    const a = next[i] ?? 0;
    const b = now[i] ?? 0;
    if (a !== b) return a > b;
  }
  return false;
}
