import { AlertTriangle, CheckCircle2, Trash2, Upload } from 'lucide-react';
import { useRef, useState } from 'react';
import { ActionButton, api, ErrorBox, FormField, PasswordField, useAction } from '../../../frame';
import { kitFileOnDisk, kitImportOutcome, type KitImportOutcome } from './importResult';
import { kitTextPreview, parseKitText, readKitFile } from './kitFile';

export function PrimaryImportTab() {
  const [text, setText] = useState('');
  const [fileName, setFileName] = useState('');
  const [passphrase, setPassphrase] = useState('');
  const [problem, setProblem] = useState('');
  const [outcome, setOutcome] = useState<KitImportOutcome | null>(null);
  const chooser = useRef<HTMLInputElement>(null);
  const action = useAction();

  const onChoose = async (file: File | undefined) => {
    setProblem('');
    setText('');
    setFileName('');
    if (!file) return;
    const read = await readKitFile(file);
    if (!read.ok) {
      setProblem(read.error);
      if (chooser.current) chooser.current.value = '';
      return;
    }
    setText(read.text);
    setFileName(read.name);
  };

  const onImport = async () => {
    const parsed = parseKitText(text);
    if (!parsed.ok) {
      setProblem(parsed.error);
      return;
    }
    setProblem('');
    await action.run(
      'import',
      async () => {
        setOutcome(kitImportOutcome(await api.importDeploymentKit(parsed.kit, passphrase)));
        setText('');
        setPassphrase('');
      },
      { reload: false },
    );
  };

  const reset = () => {
    setText('');
    setFileName('');
    setPassphrase('');
    setOutcome(null);
    setProblem('');
    action.clearError();
    if (chooser.current) chooser.current.value = '';
  };

  return (
    <div className="space-y-4 text-sm text-slate-700">
      <FormField label="Kit file (.json)">
        <input ref={chooser} type="file" accept=".json,application/json" className="field" onChange={(e) => void onChoose(e.target.files?.[0])} />
      </FormField>
      {text && (
        <details className="rounded-md border border-slate-200 px-3 py-2 text-xs">
          <summary className="cursor-pointer font-medium">Kit content (encrypted, won't reveal anything)</summary>
          <pre className="mt-2 max-h-40 overflow-auto font-mono break-all whitespace-pre-wrap text-slate-600">{kitTextPreview(text)}</pre>
        </details>
      )}
      <PasswordField label="Passphrase" autoComplete="off" value={passphrase} onChange={setPassphrase} />
      <ErrorBox message={problem || action.error} />
      <ActionButton
        variant="primary"
        icon={Upload}
        busy={action.isBusy('import')}
        disabled={!text || !passphrase}
        onClick={() => void onImport()}
      >
        Import Kit
      </ActionButton>
      {outcome && <ImportOutcome outcome={outcome} fileName={fileName} onReset={reset} />}
    </div>
  );
}

function ImportOutcome({ outcome, fileName, onReset }: { outcome: KitImportOutcome; fileName: string; onReset: () => void }) {
  return (
    <div role="status" className="space-y-3 rounded-md border border-slate-200 bg-slate-50 p-4">
      <p className="flex items-center gap-1 font-semibold text-emerald-800">
        <CheckCircle2 size={16} aria-hidden /> Import complete
      </p>
      <ul className="space-y-0.5 text-xs">
        <li>{outcome.tenantLine}</li>
        <li>{outcome.usersLine}</li>
        <li>{outcome.brandingLine}</li>
      </ul>
      {outcome.safeToDestroy ? (
        <div className="space-y-2 rounded-md border border-red-200 bg-red-50 p-3 text-xs text-red-900">
          <p className="flex items-center gap-1 font-semibold">
            <Trash2 size={14} aria-hidden /> Self-destruct the kit
          </p>
          <p>All checks passed. The kit file is no longer needed and contains your tenant's encrypted secrets - delete it now.</p>
          <p>
            File on disk: <code className="code">{kitFileOnDisk(fileName)}</code>
          </p>
          <p>
            The browser can't delete files on its own. Open the folder containing the kit and shift-delete (or use shred / sdelete on Windows for
            secure deletion).
          </p>
          <button type="button" className="btn-primary" onClick={onReset}>
            Done - Start Using Rizovor
          </button>
        </div>
      ) : (
        <div className="space-y-2 rounded-md border border-amber-200 bg-amber-50 p-3 text-xs text-amber-900">
          <p className="flex items-center gap-1 font-semibold">
            <AlertTriangle size={14} aria-hidden /> Some imports failed
          </p>
          <p>Do not destroy the kit yet - review the verification details above and re-import if needed.</p>
          <button type="button" className="btn-secondary" onClick={onReset}>
            Reset Form
          </button>
        </div>
      )}
    </div>
  );
}
