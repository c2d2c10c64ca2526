import { Download, Eye } from 'lucide-react';
import { localDateTime, type ReportFile } from '../../../frame';
import { fileActions, fileLine, groupByMonth } from './reportFiles';

export interface FileListProps {
  files: ReportFile[];
  onView: (file: ReportFile) => void;
  onDownload: (file: ReportFile) => void;
}

export function FileList({ files, onView, onDownload }: FileListProps) {
  return (
    <div className="space-y-4">
      {groupByMonth(files).map((group) => (
        <section key={group.month} aria-label={group.month || 'No month'}>
          <h2 className="mb-2 text-sm font-semibold text-slate-700">{group.month || '-'}</h2>
          <ul className="divide-y divide-slate-100 rounded-md border border-slate-200 bg-white">
            {group.files.map((file) => {
              const actions = fileActions(file.name);
              return (
                <li key={`${group.month}/${file.name}`} className="flex flex-wrap items-center justify-between gap-3 px-3 py-2 text-sm">
                  <div className="min-w-0">
                    <p className="font-medium break-all text-slate-900">{file.name}</p>
                    <p className="text-xs text-slate-600">{fileLine(file, localDateTime)}</p>
                  </div>
                  <div className="flex gap-2">
                    {actions.view && (
                      <button type="button" className="btn-secondary" aria-label={`View ${file.name}`} onClick={() => onView(file)}>
                        <Eye size={14} aria-hidden /> View
                      </button>
                    )}
                    <button type="button" className="btn-secondary" aria-label={`Download ${file.name}`} onClick={() => onDownload(file)}>
                      <Download size={14} aria-hidden /> Download
                    </button>
                  </div>
                </li>
              );
            })}
          </ul>
        </section>
      ))}
    </div>
  );
}
