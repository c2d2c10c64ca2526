import { describe, expect, it } from 'vitest';
import { placeTooltip, type Box, type Side } from './tooltipPlacement';

const view = { width: 1000, height: 600 };
const tip = { width: 200, height: 40 };

describe('tooltip placement', () => {
  it.each<[string, Box, Side, { top: number; left: number; side: Side }]>([
    ['bottom, centred under the anchor', { top: 100, left: 400, width: 100, height: 20 }, 'bottom', { top: 128, left: 350, side: 'bottom' }],
    ['top, centred above the anchor', { top: 100, left: 400, width: 100, height: 20 }, 'top', { top: 52, left: 350, side: 'top' }],
    ['right, centred beside the anchor', { top: 100, left: 400, width: 100, height: 20 }, 'right', { top: 90, left: 508, side: 'right' }],
    ['left, centred beside the anchor', { top: 100, left: 400, width: 100, height: 20 }, 'left', { top: 90, left: 192, side: 'left' }],
    ['top without room falls back to bottom', { top: 10, left: 400, width: 100, height: 20 }, 'top', { top: 38, left: 350, side: 'bottom' }],
    ['bottom without room falls back to top', { top: 570, left: 400, width: 100, height: 20 }, 'bottom', { top: 522, left: 350, side: 'top' }],
    ['left without room tries bottom first', { top: 100, left: 50, width: 100, height: 20 }, 'left', { top: 128, left: 8, side: 'bottom' }],
    ['right in a corner falls to top, then is kept off the edge', { top: 570, left: 900, width: 100, height: 20 }, 'right', { top: 522, left: 792, side: 'top' }],
  ])('%s', (_, anchor, side, expected) => {
    expect(placeTooltip(anchor, tip, view, side)).toEqual(expected);
  });

  it('keeps the preferred side when nothing fits, limited 8 px inside the window', () => {
    const huge = { width: 900, height: 580 };
    expect(placeTooltip({ top: 280, left: 450, width: 100, height: 40 }, huge, view, 'right')).toEqual({ top: 10, left: 92, side: 'right' });
  });
});
