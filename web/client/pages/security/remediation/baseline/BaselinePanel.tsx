import { ExternalLink, RefreshCw, ShieldAlert, Zap } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, CopyButton, PageState, StatusChip, Tooltip, useAction, useConfirm, useLoad, type BaselineItem } from '../../../../frame';
import { applicable, applyAllCount, applyFailure, applyTooltip, byCategory, metPercent, skippedFailures, type ApplyFailure } from './baselineRules';

const STATE_CHIP = {
  meets: { tone: 'green', label: ' Meets' },
  'at-risk': { tone: 'yellow', label: ' At risk' },
} as const;

interface BaselinePanelProps {
  canApply: boolean;
}

// The tenant's Microsoft 365 hardening items, applied one by one or all at once through the server.
export function BaselinePanel({ canApply }: BaselinePanelProps) {
  const load = useLoad(() => api.getBaselineItems());
  const action = useAction(load.reload);
  const [open, setOpen] = useState(true);
  const [failures, setFailures] = useState<Record<string, ApplyFailure>>({});
  const [applying, setApplying] = useState<ReadonlySet<string>>(new Set());
  const [confirmDialog, ask] = useConfirm();

  // Several items can apply at once, each with its own busy flag and error.
  const apply = async (item: BaselineItem) => {
    if (applying.has(item.id)) return;
    setApplying((s) => new Set(s).add(item.id));
    setFailures((f) => Object.fromEntries(Object.entries(f).filter(([id]) => id !== item.id)));
    try {
      await api.applyBaselineItem(item.id);
      await load.reload({ silent: true });
    } catch (e) {
      setFailures((f) => ({ ...f, [item.id]: applyFailure(e) }));
    } finally {
      setApplying((s) => {
        const next = new Set(s);
        next.delete(item.id);
        return next;
      });
    }
  };
  const applyAll = (n: number) =>
    ask({
      title: `Apply all (${n})`,
      message:
        'Apply every automatable baseline item that is currently At-risk?\n\nEach apply creates a tenant-side policy in REPORT-ONLY mode where applicable. You can review + toggle to enforce in the Entra portal afterwards.',
      confirmLabel: 'Apply all',
      onConfirm: () =>
        void action.run('all', async () => {
          setFailures(skippedFailures(await api.applyAllBaseline()));
        }),
    });

  const summary = load.data?.summary;
  const chip = summary && metPercent(summary.meets, summary.total);
  return (
    <section className="card" aria-label="M365 Baseline Security">
      {confirmDialog}
      <h3 className="m-0">
        <button type="button" className="flex w-full flex-wrap items-center gap-3 px-4 py-3 text-left" aria-expanded={open} onClick={() => setOpen(!open)}>
          <span className="min-w-0 flex-1">
            <span className="block text-sm font-semibold text-slate-900">M365 Baseline Security</span>
            <span className="block text-xs font-normal text-slate-600">Microsoft's hardening recommendations · one-click apply, no PIM round-trip</span>
          </span>
          {summary && chip && (
            <>
              <span className="text-xs font-medium text-slate-700">
                {summary.meets} / {summary.total} met
              </span>
              <StatusChip tone={chip.tone}>{chip.percent}%</StatusChip>
            </>
          )}
        </button>
      </h3>
      {open && (
        <div className="border-t border-slate-100 px-4 py-3 text-sm">
          <PageState load={{ ...load, error: load.error && `Failed to load baseline items: ${load.error}` }} error={action.error} isEmpty={(d) => d.items.length === 0} empty="No baseline items.">
            {({ items, summary: s }) => {
              const n = applyAllCount(items);
              return (
                <div className="space-y-3">
                  <div className="flex flex-wrap items-center gap-2 text-xs text-slate-700">
                    <StatusChip tone="green">{s.meets} meets</StatusChip>
                    <StatusChip tone="yellow">{s.atRisk} at-risk</StatusChip>
                    <StatusChip tone="grey">{s.unknown} unknown</StatusChip>
                    <span aria-hidden>·</span>
                    <span>
                      {s.automatable} of {s.total} fully automatable via Rizovor
                    </span>
                    <span className="ml-auto inline-flex gap-2">
                      <Tooltip text="Re-runs status detection against your live tenant. Each item probes Graph for its current configuration; if you just changed something in the Microsoft portal, click here to refresh.">
                        <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void load.reload()} aria-label="Refresh baseline status">
                          Refresh
                        </ActionButton>
                      </Tooltip>
                      {canApply && (
                        <Tooltip text="Applies every automatable At-risk item in one click. Each one creates a Conditional Access policy or PATCHes a tenant setting. Items that need additional Graph permissions surface a permission-required CTA after; manual-only items (Office Cloud Policy, Exchange EWS, SharePoint admin) are skipped with a deep-link to their portal.">
                          <ActionButton icon={Zap} variant="primary" busy={action.isBusy('all')} disabled={n === 0} onClick={() => applyAll(n)}>
                            Apply all ({n})
                          </ActionButton>
                        </Tooltip>
                      )}
                    </span>
                  </div>
                  {byCategory(items).map((group) => (
                    <div key={group.category}>
                      <h4 className="text-xs font-semibold tracking-wide text-slate-600 uppercase">
                        {group.category} ({group.items.length})
                      </h4>
                      <ul className="mt-1 list-none space-y-2 pl-0">
                        {group.items.map((item) => (
                          <BaselineRow
                            key={item.id}
                            item={item}
                            canApply={canApply}
                            busy={applying.has(item.id)}
                            failure={failures[item.id]}
                            onApply={() => void apply(item)}
                          />
                        ))}
                      </ul>
                    </div>
                  ))}
                </div>
              );
            }}
          </PageState>
        </div>
      )}
    </section>
  );
}

interface BaselineRowProps {
  item: BaselineItem;
  canApply: boolean;
  busy: boolean;
  failure?: ApplyFailure;
  onApply: () => void;
}

function BaselineRow({ item, canApply, busy, failure, onApply }: BaselineRowProps) {
  const chip = STATE_CHIP[item.state as keyof typeof STATE_CHIP] ?? { tone: 'grey' as const, label: ' Unknown' };
  const permissions = item.requiresPermissions ?? [];
  return (
    <li className="rounded-md border border-slate-200 p-3" aria-label={item.title}>
      <div className="flex flex-wrap items-center gap-2">
        <span className="font-medium text-slate-900">{item.title}</span>
        <StatusChip tone={chip.tone}>{chip.label.trim()}</StatusChip>
        {item.service && <span className="text-xs text-slate-600">{item.service}</span>}
        {(item.cmmcMapping ?? []).map((c) => (
          <StatusChip key={c} tone="blue">
            {c}
          </StatusChip>
        ))}
        <span className="ml-auto inline-flex gap-2">
          {canApply && applicable(item) && (
            <Tooltip text={applyTooltip(item)}>
              <ActionButton icon={Zap} busy={busy} busyText="Applying…" onClick={onApply}>
                Apply
              </ActionButton>
            </Tooltip>
          )}
          {item.portalUrl && (
            <Tooltip text="Opens the relevant Microsoft admin portal in a new tab. Use this for items that aren't exposed via Graph (Office Cloud Policy, Exchange EWS, SharePoint admin).">
              <a className="btn-secondary" href={item.portalUrl} target="_blank" rel="noreferrer noopener">
                <ExternalLink size={14} aria-hidden /> Portal
              </a>
            </Tooltip>
          )}
        </span>
      </div>
      {item.description && <p className="mt-1 text-xs text-slate-700">{item.description}</p>}
      {item.stateDetail && <p className="mt-0.5 text-xs text-slate-600">{item.stateDetail}</p>}
      {permissions.length > 0 && failure?.kind !== 'permission' && (
        <p className="mt-1 text-xs text-slate-600">
          Needs Graph permission: {permissions.map((p) => <code key={p} className="code mr-1">{p}</code>)}
        </p>
      )}
      {item.manualCommand && (
        <div className="mt-1 flex items-start gap-1">
          <code className="code flex-1 text-xs break-all">{item.manualCommand}</code>
          <CopyButton text={item.manualCommand} size={14} />
        </div>
      )}
      {failure?.kind === 'permission' && (
        <div role="alert" className="mt-2 rounded-md border border-amber-300 bg-amber-50 p-2 text-xs text-slate-800">
          <p className="flex items-center gap-1 font-semibold text-amber-800">
            <ShieldAlert size={14} aria-hidden /> Graph permission required
          </p>
          <p className="mt-1">Grant this permission to your Rizovor app registration in Entra (then admin-consent), and retry:</p>
          <p className="mt-1">
            {failure.missing.map((p) => (
              <code key={p} className="code mr-1">
                {p}
              </code>
            ))}
          </p>
          <p className="mt-1 text-slate-600">
            Entra admin center → App registrations → Rizovor → API permissions → Add a permission → Microsoft Graph → Application permissions →
            search for the name above → Add → Grant admin consent.
          </p>
        </div>
      )}
      {failure?.kind === 'other' && (
        <p role="alert" className="mt-2 text-xs text-red-700">
          Apply failed: {failure.message}
        </p>
      )}
    </li>
  );
}
