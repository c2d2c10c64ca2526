import { HelpCircle } from 'lucide-react';
import { useTour } from './TourContext';
import type { TourStep } from './tourTypes';

export interface TutorialButtonProps {
  title?: string;
  steps: TourStep[];
}

export function TutorialButton({ title = 'Tutorial', steps }: TutorialButtonProps) {
  const tour = useTour();
  if (!tour) return null;
  const run = () =>
    tour.start('page', [
      { title, body: 'Quick walkthrough of this page. Use Next / Back to navigate.' },
      ...steps,
      { title: 'Done', body: 'You\'re all set. Click the "?" button anytime to re-run this tutorial.', complete: true },
    ]);
  return (
    <button type="button" onClick={run} title="Page tutorial" className="btn-link">
      <HelpCircle size={14} aria-hidden />
      Tutorial
    </button>
  );
}
