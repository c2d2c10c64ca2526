import { describe, expect, it } from 'vitest';
import { placeTourCard, type TargetRect } from './cardPlacement';

const box = (top: number, left: number, width: number, height: number): TargetRect => ({ top, left, right: left + width, bottom: top + height });

describe('tour card placement in a 1280 x 800 window', () => {
  const W = 1280;
  const H = 800;
  it.each<[string, TargetRect | null, { top: number; left: number }]>([
    ['no target: centred', null, { top: 300, left: 430 }],
    ['a sidebar link: right of it', box(100, 8, 208, 32), { top: 100, left: 232 }],
    ['right of a target near the top: top limited to 16', box(4, 8, 208, 32), { top: 16, left: 232 }],
    ['right of a target near the bottom: top limited to H - 256', box(760, 8, 208, 32), { top: 544, left: 232 }],
    ['a wide target at the top: below it', box(20, 100, 1000, 60), { top: 96, left: 100 }],
    ['below, left limited to W - 436', box(20, 900, 370, 60), { top: 96, left: 844 }],
    ['a wide target at the bottom right: left of it', box(600, 500, 500, 150), { top: 544, left: 64 }],
    ['a full-width target at the bottom: above it', box(600, 0, 1280, 150), { top: 344, left: 16 }],
    ['a target covering the window: centred', box(0, 0, 1280, 800), { top: 300, left: 430 }],
  ])('%s', (_, rect, expected) => {
    expect(placeTourCard(rect, W, H)).toEqual(expected);
  });

  it('takes the larger of 16 and the space above', () => {
    expect(placeTourCard(box(260, 0, 1280, 540), 1280, 800)).toEqual({ top: 16, left: 16 });
  });
});
