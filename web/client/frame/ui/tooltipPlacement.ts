export type Side = 'top' | 'bottom' | 'left' | 'right';

export interface Box {
  top: number;
  left: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

const gap = 8;
const edge = 8;
const fallbackOrder: Side[] = ['bottom', 'top', 'right', 'left'];

function positionOn(side: Side, anchor: Box, tip: Size) {
  switch (side) {
    case 'top':
      return { top: anchor.top - gap - tip.height, left: anchor.left + anchor.width / 2 - tip.width / 2 };
    case 'bottom':
      return { top: anchor.top + anchor.height + gap, left: anchor.left + anchor.width / 2 - tip.width / 2 };
    case 'left':
      return { top: anchor.top + anchor.height / 2 - tip.height / 2, left: anchor.left - gap - tip.width };
    case 'right':
      return { top: anchor.top + anchor.height / 2 - tip.height / 2, left: anchor.left + anchor.width + gap };
  }
}

// Only the axis away from the anchor decides; the other axis is brought inside by the edge limit.
function fits(side: Side, position: { top: number; left: number }, tip: Size, view: Size): boolean {
  if (side === 'top' || side === 'bottom') return position.top >= 0 && position.top + tip.height <= view.height;
  return position.left >= 0 && position.left + tip.width <= view.width;
}

// Window coordinates for a tip of `tip` size beside `anchor`: the preferred side if it fits, else the first
// that fits of bottom, top, right, left, else the preferred side; then kept 8 px inside every window edge.
export function placeTooltip(anchor: Box, tip: Size, view: Size, preferred: Side): { top: number; left: number; side: Side } {
  const candidates = [preferred, ...fallbackOrder.filter((s) => s !== preferred)];
  const side = candidates.find((s) => fits(s, positionOn(s, anchor, tip), tip, view)) ?? preferred;
  const raw = positionOn(side, anchor, tip);
  return {
    side,
    top: Math.max(edge, Math.min(raw.top, view.height - tip.height - edge)),
    left: Math.max(edge, Math.min(raw.left, view.width - tip.width - edge)),
  };
}
