import { Hammer, Terminal } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, ApiError, errorMessage, FormField, useBusy } from '../../../frame';
import { adhocItem, adhocReasonQuestion } from '../model/queueRequest';
import { adhocScriptRequest, type RequiredAck } from '../model/scriptRequests';
import { noRightText, queuedText } from '../model/uploadMessage';
import { ScriptPreview } from '../parts/ScriptPreview';
import { SendControls } from '../parts/SendControls';
import type { TabContext } from '../parts/tabContext';
import { TabMessageLine, type LineMessage } from '../parts/TabMessageLine';
import { TargetingSection } from '../parts/TargetingSection';
import { useQueueRequest } from '../parts/useQueueRequest';
import { useScriptUpload } from '../parts/useScriptUpload';
import { safetyReviewFrom, type SafetyReview } from './safetyReview';
import { SafetyReviewDialog } from './SafetyReviewDialog';

const placeholder = [
  '# Example: patch a single CVE on one device',
  "Write-Output 'Upgrading Example.Package'",
  'winget upgrade --id Example.Package --exact --silent --accept-source-agreements --accept-package-agreements',
  'if ($LASTEXITCODE -ne 0) { exit $LASTEXITCODE }',
  "Write-Output 'Done'",
].join('\n');

export function AdhocTab({ ctx, defaultName }: { ctx: TabContext; defaultName: string }) {
  const [body, setBody] = useState('');
  const [name, setName] = useState(defaultName);
  const [script, setScript] = useState('');
  const [review, setReview] = useState<SafetyReview | null>(null);
  const [message, setMessage] = useState<LineMessage | null>(null);
  const [building, runBuild] = useBusy();
  const uploads = useScriptUpload({ tab: 'adhoc', script, name, group: ctx, show: setMessage });
  const requests = useQueueRequest({
    askReason: ctx.askReason,
    question: adhocReasonQuestion,
    itemFor: (notes) => adhocItem({ scriptBody: body, targetDevices: ctx.targets, scriptName: name, groupId: ctx.groupId }, notes),
    queued: queuedText.adhoc,
    show: setMessage,
  });

  const build = (acknowledged: RequiredAck | null) =>
    runBuild(async () => {
      try {
        const built = await api.generateAdhocScript(adhocScriptRequest(body, ctx.targets, name, acknowledged));
        setScript(built.script);
        setMessage(null);
        setReview(null);
        ctx.setPageError('');
      } catch (e) {
        // A refusal carrying a scan is a review to show, not an error.
        const found = e instanceof ApiError ? safetyReviewFrom(e) : null;
        if (found) setReview(found);
        else ctx.setPageError(errorMessage(e));
      }
    });

  return (
    <div className="space-y-6">
      <section className="card space-y-3 p-5" aria-labelledby="adhoc-title">
        <h2 id="adhoc-title" className="flex items-center gap-2 text-base font-semibold text-slate-900">
          <Terminal size={16} aria-hidden /> Targeted PowerShell - one device at a time
        </h2>
        <p className="text-sm text-slate-700">
          Paste a PowerShell body and pick exactly the devices that should run it. The generated script is wrapped in a hostname guard: non-targeted devices
          in the assigned group print <code className="code">[CMMC-ADHOC-SKIPPED]</code> and exit 0 (Intune marks them succeeded); targeted devices print{' '}
          <code className="code">[CMMC-ADHOC-EXECUTED]</code>, run your body, and propagate its exit code so a real failure surfaces as a real failure. The
          Deployment Status panel below hides the no-op rows and shows only the targeted device(s).
        </p>
        <p className="text-sm text-slate-700">Runs as SYSTEM via Intune. Use single-device targeting for one-off vulnerability remediation when other devices already succeeded.</p>
        <FormField label="Script body (PowerShell)">
          <textarea
            className="field font-mono text-xs"
            rows={14}
            spellCheck="false"
            placeholder={placeholder}
            value={body}
            onChange={(e) => {
              setBody(e.target.value);
              setScript('');
            }}
          />
        </FormField>
      </section>

      <TargetingSection tab="adhoc" ctx={ctx} name={name} onName={setName}>
        <ActionButton variant="primary" icon={Hammer} busy={building} disabled={body.trim() === '' || ctx.targets.length === 0} onClick={() => void build(null)}>
          Build Wrapped Script
        </ActionButton>
      </TargetingSection>

      {(script || message) && (
        <section className="card space-y-3 p-5" aria-label="Wrapped script">
          {script && <ScriptPreview title="Wrapped script preview (this is what Intune runs)" script={script} />}
          <TabMessageLine message={message} />
          {script && (
            <SendControls mode={ctx.sendMode} {...uploads} {...requests} noRight={noRightText.adhoc} />
          )}
        </section>
      )}

      {review && (
        <SafetyReviewDialog
          review={review}
          busy={building}
          onQueue={() => {
            setReview(null);
            requests.onRequest();
          }}
          onGenerate={() => void build(review.requireAck)}
          onClose={() => setReview(null)}
        />
      )}
    </div>
  );
}
