import { ArrowLeft, ArrowRight, CheckCircle2, RotateCcw } from 'lucide-react';
import { useReducer } from 'react';
import { ActionButton, api, ErrorBox, localDate, SafeHtml, useAction } from '../../../frame';
import type { MyCourse } from '../trainingTypes';
import {
  answerList,
  canSubmitQuiz,
  coursePages,
  forwardLabel,
  PHASE_NAMES,
  readingHint,
  readingProgress,
  scoreLine,
  VIEWER_START,
  viewerStep,
} from './courseViewer';

// One course: its pages, then its quiz, then the server's result.
export function CourseViewer({ course, onBack }: { course: MyCourse; onBack: () => void }) {
  const [state, dispatch] = useReducer(viewerStep, VIEWER_START);
  const action = useAction();
  const pages = coursePages(course);
  const quiz = course.quiz ?? [];
  const page = pages[Math.min(state.page, pages.length - 1)];

  const submit = () =>
    void action.run(
      'submit',
      async () => dispatch({ type: 'graded', result: await api.submitTrainingQuiz(course.id, answerList(state.answers, quiz.length)) }),
      { reload: false },
    );

  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center gap-3">
        <button type="button" className="btn-ghost" onClick={onBack}>
          <ArrowLeft size={14} aria-hidden /> Back to my training
        </button>
        <h1 className="min-w-0 flex-1 text-lg font-semibold text-slate-900">{course.title}</h1>
        {state.phase === 'reading' && (
          <span className="text-xs text-slate-600">
            Page {state.page + 1} of {pages.length}
          </span>
        )}
        <span className="rounded bg-slate-100 px-2 py-0.5 text-xs font-medium text-slate-700">{PHASE_NAMES[state.phase]}</span>
      </div>

      {state.phase === 'reading' && (
        <section className="card space-y-4 p-6">
          <div className="h-1 overflow-hidden rounded bg-slate-100" role="progressbar" aria-label="Reading progress" aria-valuenow={Math.round(readingProgress(state.page, pages.length))} aria-valuemin={0} aria-valuemax={100}>
            <div className="h-full bg-brand-600" style={{ width: `${readingProgress(state.page, pages.length)}%` }} />
          </div>
          <h2 className="text-base font-semibold text-slate-900">{page.title}</h2>
          <SafeHtml html={page.body} className="course-body space-y-3 text-sm leading-relaxed text-slate-800" />
          <div className="flex flex-wrap items-center justify-between gap-3 border-t border-slate-100 pt-4">
            <button type="button" className="btn-secondary" disabled={state.page === 0} onClick={() => dispatch({ type: 'previous' })}>
              <ArrowLeft size={14} aria-hidden /> Previous
            </button>
            <span className="text-xs text-slate-600">{readingHint(state.page, pages.length, quiz.length)}</span>
            <button type="button" className="btn-primary" onClick={() => dispatch({ type: 'forward', pageCount: pages.length })}>
              {forwardLabel(state.page, pages.length)} <ArrowRight size={14} aria-hidden />
            </button>
          </div>
        </section>
      )}

      {state.phase === 'quiz' && (
        <section className="card space-y-5 p-6">
          <ol className="space-y-5">
            {quiz.map((question, q) => (
              <li key={q}>
                <fieldset>
                  <legend className="text-sm font-medium text-slate-900">
                    {q + 1}. {question.question}
                  </legend>
                  <div className="mt-2 space-y-1">
                    {question.options.map((option, o) => (
                      <label key={o} className="flex items-center gap-2 rounded px-2 py-1 text-sm text-slate-800 hover:bg-slate-50">
                        <input type="radio" name={`q-${q}`} checked={state.answers[q] === o} onChange={() => dispatch({ type: 'answer', question: q, option: o })} />
                        {option}
                      </label>
                    ))}
                  </div>
                </fieldset>
              </li>
            ))}
          </ol>
          <ErrorBox message={action.error} />
          <div className="flex flex-wrap justify-between gap-2 border-t border-slate-100 pt-4">
            <button type="button" className="btn-secondary" onClick={() => dispatch({ type: 'reread' })}>
              <ArrowLeft size={14} aria-hidden /> Re-read material
            </button>
            <ActionButton variant="primary" busy={action.isBusy('submit')} disabled={!canSubmitQuiz(state.answers, quiz.length, false)} onClick={submit}>
              Submit quiz
            </ActionButton>
          </div>
        </section>
      )}

      {state.phase === 'result' && state.result && (
        <section className="card space-y-3 p-6" role="status">
          {state.result.passed ? (
            <>
              <h2 className="flex items-center gap-2 text-lg font-semibold text-emerald-700">
                <CheckCircle2 size={20} aria-hidden /> Course completed
              </h2>
              <p className="text-sm text-slate-800">{scoreLine(state.result)}</p>
              <p className="text-sm text-slate-700">
                A completion record has been logged for {localDate(Date.now())} with your name on the Training Roster.
              </p>
              <button type="button" className="btn-primary" onClick={onBack}>
                Back to my training
              </button>
            </>
          ) : (
            <>
              <h2 className="text-lg font-semibold text-amber-700">Almost there</h2>
              <p className="text-sm text-slate-800">{scoreLine(state.result)} 80% needed to pass.</p>
              <p className="text-sm text-slate-700">No penalty for retakes - the goal is understanding. Re-read the material and try again.</p>
              <div className="flex gap-2">
                <button type="button" className="btn-primary" onClick={() => dispatch({ type: 'retake' })}>
                  <RotateCcw size={14} aria-hidden /> Re-read + retake
                </button>
                <button type="button" className="btn-secondary" onClick={onBack}>
                  Back later
                </button>
              </div>
            </>
          )}
        </section>
      )}
    </div>
  );
}
