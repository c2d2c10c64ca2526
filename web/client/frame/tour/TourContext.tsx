import { createContext, useCallback, useContext, useMemo, useRef, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { announce } from '../layout/announcer';
import { lazyPart, useLazyPart } from '../load/lazyPart';
import { removeStored, storageKeys, writeStored } from '../storage';
import type { TourState, TourStep, TourType } from './tourTypes';
import { welcomeTourSteps } from './welcomeTour';

export interface TourController {
  active: TourState | null;
  start: (type: TourType, steps: TourStep[]) => void;
  next: () => void;
  back: () => void;
  close: () => void;
  // Forgets that the welcome tour was seen and runs it now.
  restartWelcomeTour: () => void;
}

export const TourContext = createContext<TourController | null>(null);

// Most visits run no tour: its card comes in a chunk of its own.
const tourOverlay = lazyPart(() => import('./TourOverlay'), 'TourOverlay');

// Null outside a tour provider.
export function useTour(): TourController | null {
  return useContext(TourContext);
}

export function TourProvider({ children }: { children: ReactNode }) {
  // The router's navigate changes with every location; the controller's members stay stable.
  const navigateNow = useNavigate();
  const navigateRef = useRef(navigateNow);
  navigateRef.current = navigateNow;
  const navigate = useCallback((to: string) => navigateRef.current(to), []);
  const [active, setActive] = useState<TourState | null>(null);

  const start = useCallback(
    (type: TourType, steps: TourStep[]) => {
      setActive({ type, steps, idx: 0 });
      if (steps[0]?.href) navigate(steps[0].href);
    },
    [navigate],
  );

  const next = useCallback(() => {
    if (!active || active.idx >= active.steps.length - 1) {
      setActive(null);
      return;
    }
    const idx = active.idx + 1;
    setActive({ ...active, idx });
    const href = active.steps[idx].href;
    if (href) navigate(href);
  }, [active, navigate]);

  const back = useCallback(() => {
    setActive((tour) => (tour ? { ...tour, idx: Math.max(0, tour.idx - 1) } : tour));
  }, []);

  const close = useCallback(() => {
    setActive((tour) => {
      if (tour?.type === 'sidebar') writeStored(storageKeys.sidebarTourCompleted, '1');
      return null;
    });
  }, []);

  const restartWelcomeTour = useCallback(() => {
    removeStored(storageKeys.sidebarTourCompleted);
    start('sidebar', welcomeTourSteps());
  }, [start]);

  // A card that cannot be fetched ends the tour rather than leave the client inert behind nothing; the next
  // start fetches again.
  const TourOverlay = useLazyPart(tourOverlay, active !== null, () => {
    setActive(null);
    announce('The tour could not be loaded.');
  });

  const value = useMemo(
    () => ({ active, start, next, back, close, restartWelcomeTour }),
    [active, start, next, back, close, restartWelcomeTour],
  );
  return (
    <TourContext.Provider value={value}>
      {/* While a tour runs the client behind it takes no focus or clicks; the tour card keeps them. It turns
          inert with the card's arrival, in the same commit, so the card still knows what had the focus. */}
      <div className="contents" inert={!!active && !!TourOverlay}>
        {children}
      </div>
      {active && TourOverlay && <TourOverlay tour={active} onNext={next} onBack={back} onClose={close} />}
    </TourContext.Provider>
  );
}
