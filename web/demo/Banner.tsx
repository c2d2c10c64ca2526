import { useState, type CSSProperties } from 'react';
import type { DemoRoleName } from './demoGlobal';

const CONTACT_URL = `${__RIZOVOR_VENDOR_SITE__.replace(/\/+$/, '')}/contact.html`;

const ROLES: { role: DemoRoleName; label: string }[] = [
  { role: 'admin', label: 'Admin' },
  { role: 'standard', label: 'Standard User' },
];

const bar: CSSProperties = {
  position: 'sticky',
  top: 0,
  zIndex: 9999,
  background: 'linear-gradient(90deg, #1E3A8A, #2563EB)',
  color: '#fff',
  fontSize: 13,
  boxShadow: '0 2px 10px rgba(15, 23, 42, 0.35)',
};
const row: CSSProperties = {
  maxWidth: 1400,
  margin: '0 auto',
  padding: '8px 18px',
  display: 'flex',
  flexWrap: 'wrap',
  alignItems: 'center',
  justifyContent: 'space-between',
  gap: '6px 16px',
};
const group: CSSProperties = { display: 'flex', alignItems: 'center', gap: 10, minWidth: 0 };
const dot: CSSProperties = { width: 8, height: 8, borderRadius: '50%', background: '#facc15', boxShadow: '0 0 8px 2px rgba(250, 204, 21, 0.7)', flex: 'none' };
const label: CSSProperties = { fontWeight: 700, fontSize: 11, letterSpacing: '0.12em', flex: 'none' };
const note: CSSProperties = { fontSize: 12, opacity: 0.85, whiteSpace: 'nowrap', overflow: 'hidden', textOverflow: 'ellipsis', minWidth: 0 };
const viewing: CSSProperties = { fontSize: 11, textTransform: 'uppercase', letterSpacing: '0.08em', opacity: 0.75 };
const toggle: CSSProperties = { display: 'inline-flex', borderRadius: 6, padding: 2, background: 'rgba(15, 23, 42, 0.35)' };
const contact: CSSProperties = { color: '#fff', fontWeight: 600, textDecoration: 'underline', textUnderlineOffset: 3, whiteSpace: 'nowrap' };

function toggleButton(active: boolean): CSSProperties {
  return {
    border: 0,
    borderRadius: 4,
    padding: '3px 10px',
    font: 'inherit',
    fontSize: 12,
    cursor: active ? 'default' : 'pointer',
    color: active ? '#1E3A8A' : '#fff',
    background: active ? '#fff' : 'transparent',
    fontWeight: active ? 600 : 400,
  };
}

/** The demo banner: what this is, whose view it shows, and a way to reach sales. */
export default function Banner() {
  const demo = window.__DEMO__;
  const [role, setRole] = useState<DemoRoleName>(demo?.role || 'admin');
  if (!demo) return null;

  const choose = (next: DemoRoleName) => {
    if (next === role) return;
    setRole(next);
    demo.setRole(next);
  };

  return (
    <div style={bar} role="region" aria-label="Demo mode">
      <div style={row}>
        <div style={group}>
          <span style={dot} aria-hidden="true" />
          <span style={label}>DEMO MODE</span>
          <span style={note}>Seeded data. Resets every launch. Nothing here is real.</span>
        </div>
        <div style={{ ...group, gap: 12 }}>
          <span style={viewing}>Viewing as:</span>
          <span style={toggle} role="group" aria-label="Viewing as">
            {ROLES.map(({ role: value, label: text }) => (
              <button key={value} type="button" style={toggleButton(value === role)} aria-pressed={value === role} onClick={() => choose(value)}>
                {text}
              </button>
            ))}
          </span>
          <a style={contact} href={CONTACT_URL} target="_blank" rel="noopener noreferrer">
            Contact Sales →
          </a>
        </div>
      </div>
    </div>
  );
}
