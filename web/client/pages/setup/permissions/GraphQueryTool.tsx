import { Play } from 'lucide-react';
import { useState } from 'react';
import { ActionButton, api, CopyButton, ErrorBox, useAction } from '../../../frame';
import { checkGraphPath, commonGraphPaths, defaultGraphPath, graphQueryCopyText, graphQueryOutcome, type GraphQueryOutcome } from './graphQuery';

export function GraphQueryTool() {
  const [path, setPath] = useState(defaultGraphPath);
  const [beta, setBeta] = useState(false);
  const [refused, setRefused] = useState('');
  const [outcome, setOutcome] = useState<GraphQueryOutcome | null>(null);
  const action = useAction();

  const run = () => {
    const check = checkGraphPath(path);
    if (!check.ok) {
      setRefused(check.error);
      setOutcome(null);
      return;
    }
    setRefused('');
    void action.run(
      'query',
      async () => {
        setOutcome(graphQueryOutcome(await api.rawGraphQuery({ path: check.path, beta })));
      },
      { reload: false },
    );
  };

  return (
    <div className="space-y-2 rounded-md border border-slate-200 p-3 text-xs">
      <p className="text-sm font-semibold text-slate-900">Raw Graph Query (diagnostic)</p>
      <p className="text-slate-600">
        Test any Graph API endpoint against your GCC High tenant using the app's token. Useful when automated checks return empty and you need to
        verify the endpoint directly.
      </p>
      <form
        className="flex flex-wrap items-center gap-2"
        onSubmit={(e) => {
          e.preventDefault();
          run();
        }}
      >
        <label className="sr-only" htmlFor="graph-query-path">
          Graph path
        </label>
        <input
          id="graph-query-path"
          className="field min-w-[16rem] flex-1 font-mono text-xs"
          value={path}
          spellCheck="false"
          onChange={(e) => setPath(e.target.value)}
        />
        <label className="flex items-center gap-1">
          <input type="checkbox" checked={beta} onChange={(e) => setBeta(e.target.checked)} /> beta
        </label>
        <ActionButton type="submit" icon={Play} busy={action.isBusy('query')} busyText="Running…">
          Run Query
        </ActionButton>
      </form>
      <p className="text-slate-600">
        Common tests:{' '}
        {commonGraphPaths.map((p, i) => (
          <span key={p}>
            {i > 0 && ', '}
            <button type="button" className="btn-link" onClick={() => setPath(p)}>
              {p}
            </button>
          </span>
        ))}
      </p>
      <ErrorBox message={refused || action.error} />
      {outcome && (
        <div className="space-y-1">
          <div className="flex items-center justify-between gap-2">
            <p className={outcome.ok ? 'font-medium text-emerald-700' : 'font-medium text-red-700'}>{outcome.heading}</p>
            <CopyButton text={graphQueryCopyText(outcome)} label="Copy" />
          </div>
          {outcome.ok && <pre className="max-h-72 overflow-auto rounded bg-slate-900 p-3 text-[11px] text-slate-100">{outcome.json}</pre>}
        </div>
      )}
    </div>
  );
}
