export interface TargetRect {
  top: number;
  left: number;
  right: number;
  bottom: number;
}

const cardWidth = 420;
const cardHeight = 240;
const gap = 16;

const limit = (value: number, low: number, high: number) => Math.max(low, Math.min(value, high));

// Where the step card goes in a W x H window: right of, below, left of, above the target, else centred.
export function placeTourCard(rect: TargetRect | null, W: number, H: number): { top: number; left: number } {
  const centred = { top: H / 2 - 100, left: W / 2 - 210 };
  if (!rect) return centred;
  const topBeside = limit(rect.top, gap, H - cardHeight - gap);
  const leftAcross = limit(rect.left, gap, W - cardWidth - gap);
  if (W - rect.right >= cardWidth + gap) return { top: topBeside, left: rect.right + gap };
  if (H - rect.bottom >= cardHeight + gap) return { top: rect.bottom + gap, left: leftAcross };
  if (rect.left >= cardWidth + gap) return { top: topBeside, left: rect.left - cardWidth - gap };
  if (rect.top >= cardHeight + gap) return { top: Math.max(gap, rect.top - cardHeight - gap), left: leftAcross };
  return centred;
}
