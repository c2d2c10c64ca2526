import type { Tone } from '../../../frame';
import { remediationTypeLabel } from './codeLabels';

const lower = (text: string | null | undefined) => (text ?? '').toLowerCase();

export function remediationTypeChip(type: string | null | undefined): { text: string; tone: Tone } {
  const t = lower(type);
  const tone: Tone = t.includes('software') ? 'blue' : t.includes('configuration') ? 'orange' : t.includes('attention') ? 'red' : 'grey';
  return { text: remediationTypeLabel(type), tone };
}

export function complianceTone(state: string | null | undefined): Tone {
  return state === 'compliant' ? 'green' : state === 'noncompliant' ? 'red' : 'grey';
}

export function exposureLevelTone(level: string | null | undefined): Tone {
  return ({ high: 'red', medium: 'yellow', low: 'green' } as Record<string, Tone>)[lower(level)] ?? 'grey';
}

export function riskScoreTone(risk: string | null | undefined): Tone {
  return ({ high: 'red', medium: 'yellow', low: 'orange' } as Record<string, Tone>)[lower(risk)] ?? 'grey';
}

export function healthTone(health: string | null | undefined): Tone {
  const h = lower(health);
  return h === 'active' ? 'green' : h === 'inactive' ? 'grey' : 'yellow';
}

export function deploymentStatusTone(status: string | null | undefined): Tone {
  return ({ created: 'green', existed: 'blue', uploaded: 'purple' } as Record<string, Tone>)[status ?? ''] ?? 'grey';
}

export function alertStatusTone(status: string | null | undefined): Tone {
  return status === 'resolved' ? 'green' : status === 'inProgress' ? 'yellow' : 'grey';
}

/** A per-device deployment state: failing, good or anything else. */
export function deviceRunState(status: string | null | undefined): 'failing' | 'good' | 'other' {
  const s = lower(status);
  if (s.includes('error') || s.includes('fail') || s.includes('conflict')) return 'failing';
  // "noncompliant" holds "compliant" too.
  if (s === 'success' || s === 'succeeded' || (s.includes('compliant') && !s.includes('not') && !s.includes('non'))) return 'good';
  return 'other';
}
