import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { TutorialButton } from '../tour/TutorialButton';
import type { TourStep } from '../tour/tourTypes';
import { ErrorBox } from './ErrorBox';

export interface PageHeaderProps {
  title: ReactNode;
  subtitle?: ReactNode;
  icon?: LucideIcon;
  // Buttons on the right, after the tutorial button.
  actions?: ReactNode;
  tutorial?: { title: string; steps: TourStep[] };
  // The page's current failure, shown in the red box under the header.
  error?: string | null;
  // `data-tour` value of the header, for tutorials that point at it.
  tourId?: string;
}

export function PageHeader({ title, subtitle, icon: Icon, actions, tutorial, error, tourId }: PageHeaderProps) {
  return (
    <header className="mb-6 space-y-4" data-tour={tourId}>
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div className="flex min-w-0 items-start gap-3">
          {Icon && (
            <span className="mt-0.5 rounded-lg bg-brand-50 p-2 text-brand-600">
              <Icon size={20} aria-hidden />
            </span>
          )}
          <div className="min-w-0">
            <h1 className="text-xl font-semibold tracking-tight text-slate-900">{title}</h1>
            {subtitle && <p className="mt-0.5 text-sm text-slate-500">{subtitle}</p>}
          </div>
        </div>
        {(tutorial || actions) && (
          <div className="flex flex-wrap items-center gap-2">
            {tutorial && <TutorialButton title={tutorial.title} steps={tutorial.steps} />}
            {actions}
          </div>
        )}
      </div>
      <ErrorBox message={error} />
    </header>
  );
}
