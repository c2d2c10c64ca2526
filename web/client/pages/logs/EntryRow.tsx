import { Trash2 } from 'lucide-react';
import { localDateTime, StatusChip } from '../../frame';
import { entryStamp, entryTitle } from './logSchema';
import type { LogEntry, LogField } from './logTypes';

interface Props {
  entry: LogEntry;
  fields: LogField[];
  onOpen: () => void;
  onDelete: () => void;
}

// One entry: the row opens the editor, the delete button beside it does not.
export function EntryRow({ entry, fields, onOpen, onDelete }: Props) {
  return (
    <li className="flex items-stretch gap-2 border-b border-slate-100 last:border-b-0">
      <button type="button" onClick={onOpen} className="min-w-0 flex-1 px-4 py-3 text-left hover:bg-slate-50">
        <span className="flex flex-wrap items-center gap-2">
          <span className="truncate text-sm font-medium text-slate-900" title={entryTitle(entry, fields)}>{entryTitle(entry, fields)}</span>
          <StatusChip tone="grey">#{entry.id}</StatusChip>
        </span>
        <span className="mt-0.5 block text-xs text-slate-600">{entryStamp(entry, localDateTime)}</span>
      </button>
      <button type="button" onClick={onDelete} className="btn-ghost m-2 self-center text-red-700" aria-label={`Delete log entry #${entry.id}`}>
        <Trash2 size={14} aria-hidden />
      </button>
    </li>
  );
}
