import { AlertTriangle, Bell, Download, Info, Inbox, KeyRound, X, type LucideIcon } from 'lucide-react';
import { useCallback, useEffect, useRef, useState } from 'react';
import { useLocation, useNavigate } from 'react-router-dom';
import { api, type NotificationItem } from '../api';
import { DialogSurface } from '../ui/DialogSurface';
import { Spinner } from '../ui/Spinner';
import { badgeIsUrgent, badgeText, bellTitle } from './notificationBadge';

export const notificationPollInterval = 60_000;

const kindIcon: Record<string, LucideIcon> = { alert: AlertTriangle, queue: Inbox, pim: KeyRound, update: Download };
const severityText: Record<string, string> = { high: 'text-red-500', medium: 'text-amber-500' };

export function NotificationBell() {
  const navigate = useNavigate();
  const [items, setItems] = useState<NotificationItem[]>([]);
  const [fetching, setFetching] = useState(false);
  const [open, setOpen] = useState(false);
  const [anchor, setAnchor] = useState({ top: 0, left: 0 });
  const bellRef = useRef<HTMLButtonElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const { pathname } = useLocation();

  const poll = useCallback(async () => {
    setFetching(true);
    try {
      const answer = await api.getNotifications();
      setItems(answer.items ?? []);
    } catch {
      // The list keeps what it showed; the next poll tries again.
    } finally {
      setFetching(false);
    }
  }, []);

  useEffect(() => {
    void poll();
    const timer = setInterval(() => void poll(), notificationPollInterval);
    return () => clearInterval(timer);
  }, [poll]);

  // A route change (a followed row, a tour step, the browser's back) leaves the panel behind.
  useEffect(() => setOpen(false), [pathname]);

  useEffect(() => {
    if (!open) return;
    // A press, or the focus moving (Tab), anywhere outside the panel and the bell closes it.
    const outside = (event: Event) => {
      const target = event.target as Node;
      const panel = panelRef.current?.closest('dialog');
      if (!panel?.contains(target) && !bellRef.current?.contains(target)) setOpen(false);
    };
    document.addEventListener('mousedown', outside);
    document.addEventListener('focusin', outside);
    return () => {
      document.removeEventListener('mousedown', outside);
      document.removeEventListener('focusin', outside);
    };
  }, [open]);

  const toggle = () => {
    const box = bellRef.current?.getBoundingClientRect();
    if (box) setAnchor({ top: box.bottom + 6, left: box.left });
    setOpen((o) => !o);
  };
  const close = useCallback(() => setOpen(false), []);

  const dismiss = (id: NotificationItem['id'], button: HTMLElement) => {
    // The row and its focused button go away; the focus moves to a neighbouring row, else to the bell:
    // the panel itself shows no focus ring, so a keyboard user would not see where they are.
    const row = button.closest('li');
    const neighbour = (row?.nextElementSibling ?? row?.previousElementSibling)?.querySelector('button');
    (neighbour ?? bellRef.current)?.focus();
    setItems((list) => list.filter((item) => item.id !== id));
    api.dismissNotification(id).catch(() => undefined);
  };

  const follow = (item: NotificationItem) => {
    setOpen(false);
    if (item.href) navigate(item.href);
  };

  const count = items.length;
  return (
    <div className="relative">
      <button
        ref={bellRef}
        type="button"
        onClick={toggle}
        title={bellTitle(count)}
        aria-label={bellTitle(count)}
        aria-expanded={open}
        className="relative rounded-md p-1.5 text-sidebar-text hover:bg-sidebar-raised hover:text-white"
      >
        <Bell size={18} aria-hidden />
        {count > 0 && (
          <span
            data-badge
            className={`absolute -top-1 -right-1 min-w-[1.1rem] rounded-full px-1 text-center text-[10px] leading-4 font-bold ${
              badgeIsUrgent(items) ? 'bg-red-500 text-white' : 'bg-amber-400 text-slate-900'
            }`}
          >
            {badgeText(count)}
          </span>
        )}
      </button>
      {open && (
        // A panel in the page rather than a modal: a press on the page both closes it and acts there.
        <DialogSurface
          modal={false}
          onClose={close}
          aria-label="Notifications"
          className="fixed inset-auto z-(--z-popover) m-0 w-80 max-w-[calc(100vw-1rem)] overflow-hidden rounded-lg border border-slate-200 bg-white p-0 text-slate-800 shadow-xl"
          style={{ top: anchor.top, left: anchor.left }}
        >
          <div ref={panelRef}>
            <div className="flex items-center justify-between border-b border-slate-100 px-3 py-2 text-sm font-semibold">
              <h2>Notifications ({count})</h2>
              {fetching && <Spinner size={14} className="text-slate-500" />}
            </div>
            {count === 0 ? (
              <p className="px-3 py-6 text-center text-sm text-slate-500">All caught up.</p>
            ) : (
              <ul className="max-h-96 divide-y divide-slate-100 overflow-y-auto">
                {items.map((item) => {
                  const Icon = (item.kind && kindIcon[item.kind]) || Info;
                  return (
                    <li key={item.id} className="flex items-start gap-2 px-3 py-2 hover:bg-slate-50">
                      <button type="button" onClick={() => follow(item)} className="flex min-w-0 flex-1 items-start gap-2 text-left">
                        <Icon size={16} className={`mt-0.5 shrink-0 ${severityText[item.severity ?? ''] ?? 'text-slate-400'}`} aria-hidden />
                        <span className="min-w-0">
                          <span className="block truncate text-sm font-medium" title={item.title}>
                            {item.title}
                          </span>
                          {item.description && <span className="line-clamp-2 text-xs text-slate-500">{item.description}</span>}
                        </span>
                      </button>
                      <button
                        type="button"
                        onClick={(event) => dismiss(item.id, event.currentTarget)}
                        aria-label={`Dismiss ${item.title}`}
                        className="rounded p-0.5 text-slate-500 hover:bg-slate-200 hover:text-slate-700"
                      >
                        <X size={14} />
                      </button>
                    </li>
                  );
                })}
              </ul>
            )}
          </div>
        </DialogSurface>
      )}
    </div>
  );
}
