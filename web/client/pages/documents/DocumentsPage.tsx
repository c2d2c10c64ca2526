import { FileText } from 'lucide-react';
import { useState } from 'react';
import { PageHeader, TabBar, TabPanel, type DocKind } from '../../frame';
import { DocumentLibrary } from './DocumentLibrary';

const kinds: readonly DocKind[] = ['policy', 'procedure'];
const kindLabels: Record<DocKind, string> = { policy: 'Policies', procedure: 'Procedures' };

export function DocumentsPage() {
  const [kind, setKind] = useState<DocKind>('policy');
  return (
    <>
      <PageHeader
        title="Documents"
        icon={FileText}
        subtitle="Browse policies, procedures, and their generated tenant-specific versions. Read-only viewers see the latest versions; admins can also generate new versions."
      />
      <TabBar tabs={kinds} active={kind} onSelect={setKind} label="Document kind" className="mb-4" renderTab={(k) => kindLabels[k]} panelId="documents-panel" />
      <TabPanel id="documents-panel" tabs={kinds} active={kind}>
        {/* A fresh library per kind, so one kind's lists never show under the other's tab while it loads. */}
        <DocumentLibrary key={kind} kind={kind} />
      </TabPanel>
    </>
  );
}
