import { Download } from 'lucide-react';
import { useId, useState } from 'react';
import { api, apiBaseUrl, FormField, ServerFileLink } from '../../../frame';
import { connectorUrl, suggestedConnectorUrl } from './connectorUrl';

const kitFiles = [
  ['Install-Rizovor-Connector.ps1', 'the installer the technician runs: it puts the shortcut on the desktop and in the Start Menu'],
  ['Rizovor.url', 'the bare shortcut, for a machine where scripts may not run'],
  ['README.txt', 'troubleshooting and login instructions for the employee'],
  ['manifest.json', 'kit metadata: version, primary URL, export time and who exported it'],
] as const;

export function ConnectorKitTab() {
  const [input, setInput] = useState(() => suggestedConnectorUrl(apiBaseUrl()));
  const { url, valid } = connectorUrl(input);
  const warningId = useId();
  return (
    <div className="space-y-4 text-sm text-slate-700">
      <p>
        Generates a small ZIP file with a PowerShell installer + a desktop shortcut. The IT admin emails the ZIP to each employee's tech, who
        right-clicks the .ps1 and runs it. Result: a "Rizovor" icon on the employee's desktop that opens their browser pointed at this primary.
        Nothing else is installed on the employee's machine: no server runtime, no database, no service and no encryption keys.
      </p>
      <FormField
        label="Primary URL employees will connect to"
        hint="Use an address employees can reach from their network, not a localhost address. Regenerate the kit if TLS or the host name changes."
        error={valid || !input.trim() ? undefined : 'URL must start with http:// or https://'}
      >
        <input className="field font-mono" placeholder="https://rizovor.yourcompany.com" value={input} onChange={(e) => setInput(e.target.value)} spellCheck="false" />
      </FormField>
      {valid ? (
        <ServerFileLink file={api.exportConnectorKitUrl(url)} mode="download" className="btn-primary">
          <Download size={14} aria-hidden />
          Download Connector Kit (.zip)
        </ServerFileLink>
      ) : (
        <span className="btn-primary" role="link" aria-disabled="true" aria-describedby={warningId}>
          <Download size={14} aria-hidden />
          Download Connector Kit (.zip)
          <span id={warningId} className="sr-only">
            Enter an http:// or https:// address first.
          </span>
        </span>
      )}
      <details className="rounded-md border border-slate-200 px-3 py-2">
        <summary className="cursor-pointer font-medium">What's in the ZIP?</summary>
        <ul className="mt-2 list-disc space-y-1 pl-5 text-xs">
          {kitFiles.map(([name, role]) => (
            <li key={name}>
              <code className="code">{name}</code> - {role}
            </li>
          ))}
        </ul>
      </details>
      <details className="rounded-md border border-slate-200 px-3 py-2">
        <summary className="cursor-pointer font-medium">Login credentials for the employee</summary>
        <div className="mt-2 space-y-2 text-xs">
          <p>The kit doesn't ship credentials. After downloading the kit:</p>
          <ol className="list-decimal space-y-1 pl-5">
            <li>Create the employee's account under Admin -&gt; Users and set an initial password.</li>
            <li>Send the user name and password through a separate channel: a text message, encrypted e-mail or a sealed envelope.</li>
            <li>The employee runs the installer, opens the desktop icon, logs in and changes the password at first login.</li>
          </ol>
          <p>You can also Pre-stage users via the Primary kit's user list if you're standing up a sister install.</p>
        </div>
      </details>
    </div>
  );
}
