import { useEffect } from 'react';
import { readStored, storageKeys } from '../storage';
import { useTour } from './TourContext';
import { welcomeTourSteps } from './welcomeTour';

export const welcomeTourDelay = 800;

// Runs the welcome tour once per browser, shortly after the signed-in layout appears.
export function useWelcomeTour(): void {
  const tour = useTour();
  const start = tour?.start;
  useEffect(() => {
    if (!start || readStored(storageKeys.sidebarTourCompleted)) return;
    const timer = setTimeout(() => start('sidebar', welcomeTourSteps()), welcomeTourDelay);
    return () => clearTimeout(timer);
  }, [start]);
}
