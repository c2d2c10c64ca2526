export interface TourStep {
  title: string;
  body: string;
  // Selector of the element to highlight.
  target?: string;
  // Route opened when the step becomes current going forwards.
  href?: string;
  // A closing step; shows a check mark.
  complete?: boolean;
}

export type TourType = 'sidebar' | 'page';

export interface TourState {
  type: TourType;
  steps: TourStep[];
  idx: number;
}
