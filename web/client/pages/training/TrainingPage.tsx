import { GraduationCap } from 'lucide-react';
import { useState } from 'react';
import { can, isAdmin, PageHeader, TabBar, TabPanel, useUser } from '../../frame';
import { Catalog } from './catalog/Catalog';
import { CourseEditor } from './catalog/CourseEditor';
import { CourseViewer } from './course/CourseViewer';
import { MyTraining } from './MyTraining';
import { Roster } from './roster/Roster';
import { TabletopTab } from './tabletop/TabletopTab';
import { TAB_LABELS, trainingTabs, type TrainingTab } from './trainingTabs';
import type { CatalogCourse, MyCourse } from './trainingTypes';

export function TrainingPage() {
  const user = useUser();
  const tabs = trainingTabs(can(user, 'trainingAdmin'));
  const [tab, setTab] = useState<TrainingTab>('my');
  const [reading, setReading] = useState<MyCourse | null>(null);
  const [editing, setEditing] = useState<CatalogCourse | null>(null);
  // A tab the role no longer has (after a role switch) falls back to the user's own training.
  const shown = tabs.includes(tab) ? tab : 'my';

  // An open course takes the whole page; going back shows My Training loaded afresh.
  if (reading) return <CourseViewer course={reading} onBack={() => setReading(null)} />;

  return (
    <>
      <PageHeader
        title="Training"
        icon={GraduationCap}
        subtitle="In-app security awareness + role-based training. Completions feed the CMMC Training Roster (E-19)."
      />
      <TabBar tabs={tabs} active={shown} onSelect={(t) => { setTab(t); setEditing(null); }} label="Training sections" renderTab={(t) => TAB_LABELS[t]} className="mb-5" panelId="training-panel" />
      <TabPanel id="training-panel" tabs={tabs} active={shown}>
        {shown === 'my' && <MyTraining onOpen={setReading} />}
        {shown === 'tabletop' && <TabletopTab isAdmin={isAdmin(user)} />}
        {shown === 'roster' && <Roster />}
        {shown === 'catalog' && (editing ? <CourseEditor course={editing} onBack={() => setEditing(null)} /> : <Catalog onEdit={setEditing} />)}
      </TabPanel>
    </>
  );
}
