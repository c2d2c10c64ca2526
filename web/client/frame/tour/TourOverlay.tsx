import { CheckCircle2, HelpCircle, X } from 'lucide-react';
import { useEffect, useId, useRef, useState } from 'react';
import { announce } from '../layout/announcer';
import { DialogSurface } from '../ui/DialogSurface';
import { placeTourCard, type TargetRect } from './cardPlacement';
import type { TourState } from './tourTypes';
import { useTourTarget } from './useTourTarget';

interface TourOverlayProps {
  tour: TourState;
  onNext: () => void;
  onBack: () => void;
  onClose: () => void;
}

function useWindowSize() {
  const [size, setSize] = useState({ width: window.innerWidth, height: window.innerHeight });
  useEffect(() => {
    const onResize = () => setSize({ width: window.innerWidth, height: window.innerHeight });
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, []);
  return size;
}

// Four dark panes around the target grown by 6 px, so the target itself stays lit and clickable-looking.
function Panes({ rect, onClose }: { rect: TargetRect; onClose: () => void }) {
  const hole = { top: rect.top - 6, left: rect.left - 6, right: rect.right + 6, bottom: rect.bottom + 6 };
  const pane = 'fixed bg-black/70';
  return (
    <>
      <div data-tour-pane className={pane} onClick={onClose} style={{ top: 0, left: 0, right: 0, height: Math.max(0, hole.top) }} />
      <div data-tour-pane className={pane} onClick={onClose} style={{ top: hole.bottom, left: 0, right: 0, bottom: 0 }} />
      <div
        data-tour-pane
        className={pane}
        onClick={onClose}
        style={{ top: hole.top, left: 0, width: Math.max(0, hole.left), height: hole.bottom - hole.top }}
      />
      <div data-tour-pane className={pane} onClick={onClose} style={{ top: hole.top, left: hole.right, right: 0, height: hole.bottom - hole.top }} />
      <div
        data-tour-ring
        className="pointer-events-none fixed rounded-md ring-2 ring-sky-300 shadow-[0_0_0_4px_rgba(56,189,248,0.25)]"
        style={{ top: rect.top - 4, left: rect.left - 4, width: rect.right - rect.left + 8, height: rect.bottom - rect.top + 8 }}
      />
    </>
  );
}

export function TourOverlay({ tour, onNext, onBack, onClose }: TourOverlayProps) {
  const step = tour.steps[tour.idx];
  const rect = useTourTarget(step?.target, tour);
  const { width, height } = useWindowSize();
  const titleId = useId();
  const nextRef = useRef<HTMLButtonElement>(null);
  // The focus stays on Next from step to step, so nothing would read the new step: the live region does.
  const said = step && `${step.title}. ${step.body} Step ${tour.idx + 1} of ${tour.steps.length}.`;
  useEffect(() => {
    if (said) announce(said);
  }, [said]);
  if (!step) return null;
  const place = placeTourCard(rect, width, height);
  const last = tour.idx === tour.steps.length - 1;
  const Icon = step.complete ? CheckCircle2 : HelpCircle;

  // The card is the dialog, with the dimming inside it, drawn before the card on a transparent dialog. It
  // stays in the page, under the demo banner, which must remain usable; the tour controller makes the
  // client behind it inert, so the focus stays on the card.
  return (
    <DialogSurface
      modal={false}
      keepFocus
      onClose={onClose}
      initialFocus={nextRef}
      aria-modal="true"
      aria-labelledby={titleId}
      data-tour-overlay
      className="fixed inset-auto z-(--z-tour) m-0 max-h-none max-w-none overflow-visible border-0 bg-transparent p-0"
      style={{ top: place.top, left: place.left, width: 420, maxWidth: 'calc(100vw - 2rem)' }}
    >
      {rect ? (
        <Panes rect={rect} onClose={onClose} />
      ) : (
        <div data-tour-backdrop className="fixed inset-0 bg-black/60 backdrop-blur-sm" onClick={onClose} />
      )}
      <section className="relative rounded-xl border border-slate-700 bg-slate-900 text-slate-100 shadow-2xl">
        <header className="flex items-center gap-2 border-b border-slate-700/70 px-4 py-3">
          <Icon size={18} className={step.complete ? 'text-emerald-400' : 'text-sky-400'} aria-hidden />
          <h2 id={titleId} className="flex-1 text-sm font-semibold">
            {step.title}
          </h2>
          <button type="button" onClick={onClose} aria-label="Close tour" className="rounded p-1 text-slate-300 hover:bg-slate-800 hover:text-white">
            <X size={16} />
          </button>
        </header>
        <p className="px-4 py-3 text-sm leading-relaxed text-slate-300">{step.body}</p>
        <footer className="flex items-center gap-3 border-t border-slate-700/70 px-4 py-3">
          <span className="sr-only">{`Step ${tour.idx + 1} of ${tour.steps.length}`}</span>
          <div className="flex flex-1 flex-wrap items-center gap-1" aria-hidden>
            {tour.steps.map((_, i) => (
              <span
                key={i}
                className={`h-1.5 rounded-full ${i === tour.idx ? 'w-5 bg-sky-400' : i < tour.idx ? 'w-1.5 bg-sky-800' : 'w-1.5 bg-slate-600'}`}
              />
            ))}
          </div>
          {tour.idx > 0 && (
            <button type="button" onClick={onBack} className="btn text-slate-300 hover:bg-slate-800">
              Back
            </button>
          )}
          <button ref={nextRef} type="button" onClick={last ? onClose : onNext} className="btn-primary">
            {last ? 'Done' : 'Next'}
          </button>
        </footer>
      </section>
    </DialogSurface>
  );
}
