import { useEffect, useRef } from 'react';
import { readStored, storageKeys } from '../storage';
import { useTour } from './TourContext';
import { welcomeTourSteps } from './welcomeTour';

export const welcomeTourDelay = 800;

// Runs the welcome tour once per browser, shortly after the signed-in layout appears.
export function useWelcomeTour(): void {
  const start = useRef(useTour()?.start);
  // Once per mount of the layout: route changes made by the tour itself must not schedule it again.
  useEffect(() => {
    if (readStored(storageKeys.sidebarTourCompleted)) return;
    const timer = setTimeout(() => start.current?.('sidebar', welcomeTourSteps()), welcomeTourDelay);
    return () => clearTimeout(timer);
  }, []);
}
