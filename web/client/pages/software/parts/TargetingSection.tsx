import type { ReactNode } from 'react';
import { TargetPicker } from '../targets/TargetPicker';
import { ScriptNameField } from './ScriptNameField';
import type { TabContext } from './tabContext';

export interface TargetingSectionProps {
  tab: 'adhoc' | 'removal';
  ctx: TabContext;
  name: string;
  onName: (name: string) => void;
  // The tab's build and send buttons.
  children: ReactNode;
}

// Which devices run the script and under what name, above the tab's own buttons.
export function TargetingSection({ tab, ctx, name, onName, children }: TargetingSectionProps) {
  const titleId = `${tab}-targeting`;
  return (
    <section className="card space-y-4 p-5" aria-labelledby={titleId}>
      <h2 id={titleId} className="text-base font-semibold text-slate-900">
        Targeting
      </h2>
      <TargetPicker tab={tab} chosen={ctx.chosen} total={ctx.managed.length} onChoose={ctx.openPicker} onRemove={ctx.removeTarget} />
      <ScriptNameField name={name} onName={onName} groupLine={ctx.groupLine} />
      {children}
    </section>
  );
}
