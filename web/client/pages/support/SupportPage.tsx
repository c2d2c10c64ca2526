import { Check, CheckCircle2, ClipboardCopy, LifeBuoy, Send } from 'lucide-react';
import { useState } from 'react';
import { FormField, PageHeader, useAppConfig, useUser } from '../../frame';
import { announce } from '../../frame/layout/announcer';
import { copyText } from '../../frame/ui/copyText';
import { openMailProgram } from './mailProgram';
import {
  canSend,
  copiedText,
  mailAddress,
  previewLines,
  productName,
  severityChoices,
  supportAddress,
  type Severity,
  type SupportContext,
} from './supportMessage';

export function SupportPage() {
  const user = useUser();
  const config = useAppConfig();
  const [severity, setSeverity] = useState<Severity>('medium');
  const [subject, setSubject] = useState('');
  const [description, setDescription] = useState('');
  const [opened, setOpened] = useState(false);
  // Says "Copied" until the request is edited, so what the button claims is what the clipboard holds.
  const [copied, setCopied] = useState(false);
  const edited =
    <T,>(set: (value: T) => void) =>
    (value: T) => {
      set(value);
      setCopied(false);
    };

  const request = { severity, subject, description };
  const address = supportAddress(config, __RIZOVOR_SUPPORT_EMAIL__);
  const product = productName(config);
  // The time stamp and the browser are read when the message leaves, not when the page opened.
  const context = (): SupportContext => ({
    reporter: user,
    settings: config,
    builtInAddress: __RIZOVOR_SUPPORT_EMAIL__,
    userAgent: navigator.userAgent,
    now: new Date(),
  });

  const copy = async () => {
    const done = await copyText(copiedText(request, context()));
    setCopied(done);
    announce(done ? 'Copied the support request to the clipboard.' : 'Could not copy: the browser refused the clipboard.');
  };

  const send = () => {
    openMailProgram(mailAddress(request, context()));
    setOpened(true);
  };

  return (
    <>
      <PageHeader
        title="Contact Support"
        icon={LifeBuoy}
        subtitle={`Send a support request to your ${product} vendor. Clicking Send opens your default email client with everything pre-filled. If you don't have a mail client set up, use the Copy button to grab the formatted message and paste it elsewhere.`}
      />
      <div className="card max-w-3xl space-y-4 p-5">
        <FormField label="Severity">
          <select className="field" value={severity} onChange={(e) => edited(setSeverity)(e.target.value as Severity)}>
            {severityChoices.map((choice) => (
              <option key={choice.value} value={choice.value}>
                {choice.label}
              </option>
            ))}
          </select>
        </FormField>
        <FormField label="Subject (one-line summary)">
          <input
            className="field"
            value={subject}
            placeholder="e.g. Updates page won't load after applying v1.0.2"
            onChange={(e) => edited(setSubject)(e.target.value)}
          />
        </FormField>
        <FormField label="Description">
          <textarea
            className="field"
            rows={8}
            value={description}
            placeholder="What were you doing? What did you expect? What actually happened? Any error messages from the browser console (F12) or the audit log?"
            onChange={(e) => edited(setDescription)(e.target.value)}
          />
        </FormField>

        <section aria-label="Auto-included context" className="rounded-md border border-slate-200 bg-slate-50 p-3 text-xs text-slate-600">
          <p>
            <strong>Auto-included context</strong> (helps vendor diagnose - redact if sensitive):
          </p>
          <pre className="mt-2 font-mono whitespace-pre-wrap">{previewLines(user, config).join('\n')}</pre>
        </section>

        <div className="flex flex-wrap items-center gap-3">
          <button type="button" className="btn-primary" disabled={!canSend(request)} onClick={send}>
            <Send size={14} aria-hidden /> Send via Email Client
          </button>
          <button type="button" className="btn-secondary" onClick={() => void copy()}>
            {copied ? (
              <>
                <Check size={14} aria-hidden className="text-emerald-700" /> Copied
              </>
            ) : (
              <>
                <ClipboardCopy size={14} aria-hidden /> Copy as Text
              </>
            )}
          </button>
          <a className="btn-link text-sm" href={`mailto:${encodeURIComponent(address)}`}>
            {address}
          </a>
        </div>

        {opened && (
          <p role="status" className="flex items-center gap-2 text-sm text-emerald-700">
            <CheckCircle2 size={16} aria-hidden /> Email client opened. Verify the message in your email client and click Send there.
          </p>
        )}

        <p className="text-xs text-slate-600">
          <strong>Privacy note:</strong> Nothing is sent over the network from this page. Your message goes through your own email client to{' '}
          {address}. If your email client doesn&apos;t open, your OS doesn&apos;t have a default mailto handler - use Copy as Text and paste into
          webmail.
        </p>
      </div>
    </>
  );
}
