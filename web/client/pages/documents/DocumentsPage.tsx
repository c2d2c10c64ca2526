import { FileText } from 'lucide-react';
import { useState } from 'react';
import { PageHeader, type DocKind } from '../../frame';
import { DocumentLibrary } from './DocumentLibrary';

const tabs: { kind: DocKind; label: string }[] = [
  { kind: 'policy', label: 'Policies' },
  { kind: 'procedure', label: 'Procedures' },
];

export function DocumentsPage() {
  const [kind, setKind] = useState<DocKind>('policy');
  return (
    <>
      <PageHeader
        title="Documents"
        icon={FileText}
        subtitle="Browse policies, procedures, and their generated tenant-specific versions. Read-only viewers see the latest versions; admins can also generate new versions."
      />
      <div role="tablist" aria-label="Document kind" className="mb-4 flex gap-1 border-b border-slate-200">
        {tabs.map((tab) => (
          <button
            key={tab.kind}
            type="button"
            role="tab"
            aria-selected={kind === tab.kind}
            onClick={() => setKind(tab.kind)}
            className={`-mb-px border-b-2 px-4 py-2 text-sm font-medium ${
              kind === tab.kind ? 'border-brand-600 text-brand-700' : 'border-transparent text-slate-500 hover:text-slate-800'
            }`}
          >
            {tab.label}
          </button>
        ))}
      </div>
      <DocumentLibrary kind={kind} />
    </>
  );
}
