import type { AutoVerifyResult } from '../../../frame';
import { localTimeOfDay } from '../../../frame/format/localTime';

const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export interface VerificationSummary {
  total: number;
  pieces: { text: string; tone: 'green' | 'yellow' | 'red' | 'grey' | 'blue'; hover?: string }[];
  time: string;
}

// The pieces of the "Ran <total> checks:" line; each piece shows only when its number is above 0.
export function verificationSummary(result: Partial<AutoVerifyResult>): VerificationSummary {
  const counts: Partial<AutoVerifyResult['counts']> = result.counts ?? {};
  const pieces: VerificationSummary['pieces'] = [];
  const add = (n: number, text: string, tone: VerificationSummary['pieces'][number]['tone'], hover?: string) => {
    if (n > 0) pieces.push({ text, tone, hover });
  };
  const pass = count(counts.pass);
  const partial = count(counts.partial);
  const fail = count(counts.fail);
  const unknown = count(counts.unknown) + count(counts.error);
  const completed = count(result.autoCompleted);
  const downgraded = count(result.autoDowngraded);
  add(pass, `✓ ${pass} passed`, 'green');
  add(partial, `⚠ ${partial} partial`, 'yellow');
  add(fail, `✗ ${fail} failed`, 'red');
  add(unknown, `? ${unknown} unknown/error`, 'grey');
  add(completed, `· ${completed} newly auto-completed`, 'blue');
  const downgradedList = Array.isArray(result.downgradedControls) ? result.downgradedControls : [];
  add(downgraded, `↓ ${downgraded} auto-downgraded`, 'red', downgradedList.map((d) => `${d?.id}: ${d?.message}`).join('\n'));
  return { total: count(result.total), pieces, time: localTimeOfDay(result.timestamp) };
}
