import { ArrowLeft, Check, Save } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { ActionButton, api, ErrorBox, FormField, TabBar, TabPanel, useAction } from '../../../frame';
import type { CatalogCourse } from '../trainingTypes';
import { courseToSave, DEFAULT_MINUTES, DEFAULT_VALIDITY_DAYS, editorCopy, typedNumber } from './courseEditor';
import { PagesEditor } from './PagesEditor';
import { QuizEditor } from './QuizEditor';

const CONTENT_TABS = ['pages', 'quiz'] as const;
type EditorTab = (typeof CONTENT_TABS)[number];
const SAVED_MARK_MS = 1500;

// Edits a copy of one course; a failed save keeps the copy as it is.
export function CourseEditor({ course, onBack }: { course: CatalogCourse; onBack: () => void }) {
  const [copy, setCopy] = useState(() => editorCopy(course));
  const [tab, setTab] = useState<EditorTab>('pages');
  const [saved, setSaved] = useState(false);
  const action = useAction();
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const change = (fields: Partial<CatalogCourse>) => setCopy((c) => ({ ...c, ...fields }));

  const save = () =>
    void action.run('save', () => api.updateTrainingCourse(copy.id, courseToSave(copy)), { reload: false }).then((ok) => {
      if (!ok) return;
      setSaved(true);
      clearTimeout(timer.current);
      timer.current = setTimeout(() => setSaved(false), SAVED_MARK_MS);
    });

  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center gap-3">
        <button type="button" className="btn-ghost" onClick={onBack}>
          <ArrowLeft size={14} aria-hidden /> Back to catalog
        </button>
        <h2 className="min-w-0 flex-1 text-lg font-semibold text-slate-900">Editing: {copy.title}</h2>
        {saved && (
          <span role="status" className="flex items-center gap-1 text-sm text-emerald-700">
            <Check size={14} aria-hidden /> Saved
          </span>
        )}
        <ActionButton variant="primary" icon={Save} busy={action.isBusy('save')} onClick={save}>
          Save
        </ActionButton>
      </div>

      <section className="card grid gap-4 p-4 md:grid-cols-2">
        <FormField label="Title">
          <input className="field" value={copy.title} onChange={(e) => change({ title: e.target.value })} />
        </FormField>
        <FormField label="Audience">
          <select className="field" value={copy.audience} onChange={(e) => change({ audience: e.target.value })}>
            <option value="all">all</option>
            <option value="admin">admin</option>
          </select>
        </FormField>
        <NumberField label="Validity (days)" value={copy.validityDays} fallback={DEFAULT_VALIDITY_DAYS} onChange={(validityDays) => change({ validityDays })} />
        <NumberField label="Estimated minutes" value={copy.estimatedMinutes} fallback={DEFAULT_MINUTES} onChange={(estimatedMinutes) => change({ estimatedMinutes })} />
        <FormField label="Description" className="md:col-span-2">
          <textarea className="field" rows={2} value={copy.description} onChange={(e) => change({ description: e.target.value })} />
        </FormField>
      </section>

      <TabBar
        tabs={CONTENT_TABS}
        panelId="course-content-panel"
        active={tab}
        onSelect={setTab}
        label="Course content"
        renderTab={(t) => (t === 'pages' ? `Pages (${copy.pages.length})` : `Quiz (${copy.quiz.length})`)}
      />
      <TabPanel id="course-content-panel" tabs={CONTENT_TABS} active={tab}>
        {tab === 'pages' ? (
          <PagesEditor pages={copy.pages} onChange={(pages) => change({ pages })} />
        ) : (
          <QuizEditor quiz={copy.quiz} onChange={(quiz) => change({ quiz })} />
        )}
      </TabPanel>
      <ErrorBox message={action.error} />
    </div>
  );
}

// A number box that shows what is typed and stores the default for text that is no number, or 0.
function NumberField({ label, value, fallback, onChange }: { label: string; value: number; fallback: number; onChange: (n: number) => void }) {
  const [text, setText] = useState(String(value));
  return (
    <FormField label={label}>
      <input
        className="field"
        type="number"
        min={0}
        value={text}
        onChange={(e) => {
          setText(e.target.value);
          onChange(typedNumber(e.target.value, fallback));
        }}
        onBlur={() => setText(String(typedNumber(text, fallback)))}
      />
    </FormField>
  );
}
