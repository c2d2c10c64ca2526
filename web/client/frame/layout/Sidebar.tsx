import { ChevronDown, LogOut, Menu, X } from 'lucide-react';
import { useId, useRef } from 'react';
import { NavLink, useNavigate } from 'react-router-dom';
import { useAppConfig } from '../appConfig';
import { useSession, useUser } from '../session/SessionContext';
import { Tooltip } from '../ui/Tooltip';
import type { NavEntry } from './navEntries';
import { visibleNavigation } from './navGate';
import { NotificationBell } from './NotificationBell';
import { ShieldMark } from './ShieldMark';
import { useMoreBelow } from './useMoreBelow';
import { useSidebarMenu } from './useSidebarMenu';

const linkClass = ({ isActive }: { isActive: boolean }) =>
  `flex w-full items-center gap-2.5 rounded-md px-2.5 py-1.5 text-sm transition-colors ${
    isActive ? 'bg-brand-600 text-white shadow-sm' : 'text-sidebar-text hover:bg-sidebar-raised hover:text-white'
  }`;

function EntryLink({ entry }: { entry: NavEntry }) {
  const Icon = entry.icon;
  return (
    <li>
      {/* Open beside the link, a tip would cover the page; keyboard users hear it as the link's description. */}
      <Tooltip text={entry.tooltip} side="right" focusOpens={false} className="w-full">
        <NavLink to={entry.to} end={entry.exact} className={linkClass}>
          {Icon && <Icon size={16} aria-hidden className="shrink-0" />}
          <span className="truncate">{entry.label}</span>
        </NavLink>
      </Tooltip>
    </li>
  );
}

// Links below the fold are there for the Tab key; the eye needs a word and an arrow, not just a shade.
function MoreBelowHint({ shown, className }: { shown: boolean; className: string }) {
  if (!shown) return null;
  return (
    <div
      data-testid="nav-more-below"
      aria-hidden
      className={`pointer-events-none inset-x-0 bottom-0 flex shrink-0 items-end justify-center gap-1 bg-linear-to-t from-sidebar from-40% to-transparent pt-6 pb-1 text-[11px] font-medium text-sidebar-text ${className}`}
    >
      <ChevronDown size={14} aria-hidden /> More below
    </div>
  );
}

function capitalised(text: string): string {
  return text ? text[0].toUpperCase() + text.slice(1) : text;
}

export function Sidebar() {
  const config = useAppConfig();
  const user = useUser();
  const { logout } = useSession();
  const navigate = useNavigate();
  const navigation = visibleNavigation(user);
  const sectionId = useId();
  const menuId = useId();
  const menu = useSidebarMenu();
  const navRef = useRef<HTMLElement>(null);
  // A wide window scrolls the links alone; the folded menu scrolls as a whole.
  const navMore = useMoreBelow(navRef);
  const menuMore = useMoreBelow(menu.menuRef);
  const shownName = user.full_name || user.username;
  const companyName = config.companyName || 'CMMC Compliance Platform';

  const signOut = () => {
    logout();
    navigate('/login');
  };

  return (
    // A column on a wide window; below the "md" width a bar at the top whose menu button shows the rest.
    <aside className="relative flex shrink-0 flex-col border-sidebar-line bg-sidebar text-sidebar-text max-md:border-b md:h-full md:w-sidebar md:border-r">
      <div ref={menu.barRef} className="flex items-center gap-2.5 border-b border-sidebar-line px-4 py-2 max-md:border-b-0 md:py-4">
        <button
          ref={menu.buttonRef}
          type="button"
          onClick={menu.toggle}
          aria-expanded={menu.open}
          aria-controls={menuId}
          aria-label="Menu"
          className="-ml-1.5 rounded-md p-1.5 text-sidebar-text hover:bg-sidebar-raised hover:text-white md:hidden"
        >
          {menu.open ? <X size={20} aria-hidden /> : <Menu size={20} aria-hidden />}
        </button>
        <ShieldMark size={30} />
        <div className="min-w-0 flex-1">
          <div className="truncate text-sm font-semibold text-white">{config.appName || 'Rizovor'}</div>
          {/* Wraps rather than cuts: the company's name is read in full. */}
          <div className="text-[11px] leading-tight break-words text-sidebar-muted">{companyName}</div>
        </div>
        <NotificationBell />
      </div>

      <div
        ref={menu.menuRef}
        id={menuId}
        onKeyDown={menu.onMenuKeyDown}
        style={menu.open ? { top: menu.top } : undefined}
        className={`min-h-0 flex-1 flex-col md:flex ${
          menu.open ? 'flex max-md:fixed max-md:overflow-y-auto max-md:bottom-0 max-md:left-0 max-md:z-(--z-popover) max-md:w-sidebar max-md:max-w-full max-md:bg-sidebar max-md:shadow-xl' : 'hidden'
        }`}
      >
        <div className="relative flex min-h-0 flex-1 flex-col max-md:flex-none">
          <nav ref={navRef} className="flex-1 overflow-y-auto px-2 py-3 max-md:overflow-visible" aria-label="Main">
            <ul className="space-y-0.5">
              {navigation.primary.map((entry) => (
                <EntryLink key={entry.to} entry={entry} />
              ))}
            </ul>
            {/* A group's name, not a heading: the page's h1 is the first heading a screen reader meets. */}
            {navigation.sectionHeading && (
              <div role="group" aria-labelledby={sectionId}>
                <div id={sectionId} className="mt-5 mb-1.5 px-2.5 text-[10px] font-semibold tracking-widest text-sidebar-muted uppercase">
                  {navigation.sectionHeading}
                </div>
                <ul className="space-y-0.5">
                  {navigation.admin.map((entry) => (
                    <EntryLink key={entry.to} entry={entry} />
                  ))}
                </ul>
              </div>
            )}
          </nav>
          <MoreBelowHint shown={navMore} className="absolute max-md:hidden" />
        </div>

        <div className="space-y-2 border-t border-sidebar-line px-2 py-3">
          <nav aria-label="Help">
            <ul className="space-y-0.5">
              {navigation.footer.map((entry) => (
                <EntryLink key={entry.to} entry={entry} />
              ))}
            </ul>
          </nav>
          <div className="flex items-center gap-2.5 rounded-md bg-sidebar-raised px-2.5 py-2" data-testid="user-chip">
            <span className="grid size-8 shrink-0 place-items-center rounded-full bg-brand-600 text-sm font-semibold text-white" aria-hidden>
              {shownName.charAt(0).toUpperCase()}
            </span>
            <div className="min-w-0">
              <div className="truncate text-sm font-medium text-white" title={shownName}>
                {shownName}
              </div>
              <div className="truncate text-[11px] text-sidebar-muted">{capitalised(user.role)}</div>
            </div>
          </div>
          <button type="button" onClick={signOut} className={linkClass({ isActive: false })}>
            <LogOut size={16} aria-hidden />
            Sign Out
          </button>
        </div>
        <MoreBelowHint shown={menuMore} className="sticky md:hidden" />
      </div>
    </aside>
  );
}
