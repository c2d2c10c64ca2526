import { AlertTriangle, CheckCircle2, Circle, GraduationCap, RefreshCw } from 'lucide-react';
import { ActionButton, api, localDate, PageState, StatusChip, StatusChips, useLoad } from '../../frame';
import { courseKind, courseLook, courseMinutes, courseStatusLine, trainingSummary } from './myTraining';
import type { MyCourse } from './trainingTypes';

export function MyTraining({ onOpen }: { onOpen: (course: MyCourse) => void }) {
  const load = useLoad(() => api.getMyTrainingCourses());
  return (
    <PageState load={load} isEmpty={() => false}>
      {({ courses }) => {
        const summary = trainingSummary(courses);
        return (
          <div className="space-y-4">
            <section className="card flex items-center gap-4 p-4">
              <GraduationCap size={28} className={summary.allDone ? 'text-emerald-600' : 'text-amber-600'} aria-hidden />
              <div className="min-w-0 flex-1">
                <p className="text-base font-semibold text-slate-900">{summary.heading}</p>
                <p className="text-sm text-slate-600">{summary.line}</p>
              </div>
              <ActionButton icon={RefreshCw} busy={load.loading} onClick={() => void load.reload()}>
                Refresh
              </ActionButton>
            </section>
            <ul className="grid gap-3 md:grid-cols-2">
              {courses.map((course) => (
                <li key={course.id}>
                  <CourseCard course={course} onOpen={() => onOpen(course)} />
                </li>
              ))}
            </ul>
          </div>
        );
      }}
    </PageState>
  );
}

function CourseCard({ course, onOpen }: { course: MyCourse; onOpen: () => void }) {
  const look = courseLook(course);
  const status = courseStatusLine(course, localDate);
  return (
    <button
      type="button"
      onClick={onOpen}
      className={`card flex h-full w-full items-start gap-3 p-4 text-left hover:shadow-md ${look === 'refresh-due' ? 'border-amber-400' : ''}`}
    >
      {look === 'completed' ? (
        <CheckCircle2 size={20} className="shrink-0 text-emerald-600" aria-label="Completed" />
      ) : look === 'refresh-due' ? (
        <AlertTriangle size={20} className="shrink-0 text-amber-600" aria-label="Refresh due" />
      ) : (
        <Circle size={20} className="shrink-0 text-slate-400" aria-label="Not completed" />
      )}
      <span className="min-w-0 flex-1 space-y-1">
        <span className="block text-sm font-semibold text-slate-900">{course.title}</span>
        {course.description && <span className="block text-xs text-slate-600">{course.description}</span>}
        <span className="flex flex-wrap items-center gap-2 text-xs text-slate-600">
          {courseMinutes(course)} min · {courseKind(course)}
          <StatusChips>
            {(course.cmmcMapping ?? []).map((control) => (
              <StatusChip key={control} tone="blue">
                {control}
              </StatusChip>
            ))}
          </StatusChips>
        </span>
        {status && <span className={`block text-xs ${look === 'refresh-due' ? 'text-amber-800' : 'text-slate-700'}`}>{status}</span>}
      </span>
    </button>
  );
}
