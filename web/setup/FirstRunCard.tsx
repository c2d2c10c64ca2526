import { BrandRow } from './BrandRow';
import { ConnectForm } from './ConnectForm';
import { DemoButton } from './DemoButton';
import { demoAddress } from './navigation';
import type { UpdateController } from './update/controller';
import { UpdatePanel } from './update/UpdatePanel';
import { VersionRow } from './VersionRow';

interface Props {
  appVersion: string;
  updates: UpdateController;
  navigate: (url: string) => void;
}

export function FirstRunCard({ appVersion, updates, navigate }: Props) {
  return (
    <main className="flex min-h-screen items-center justify-center px-4 py-10">
      <section
        aria-labelledby="connect-heading"
        className="w-full max-w-[480px] rounded-2xl border border-white/10 bg-slate-900/70 p-8 shadow-2xl shadow-black/40"
      >
        <BrandRow />
        <UpdatePanel controller={updates} />
        <h2 id="connect-heading" className="text-lg font-semibold text-white">
          Connect to your server
        </h2>
        <p className="mt-1 mb-5 text-sm leading-relaxed text-slate-400">
          Enter the address your IT administrator provided. Your Rizovor server lives on a system inside your tenant; this
          app is a signed shell that connects to it over a verified TLS channel.
        </p>
        <ConnectForm navigate={navigate} />
        <div className="my-6 flex items-center gap-3 text-xs text-slate-500 uppercase" aria-hidden="true">
          <span className="h-px flex-1 bg-white/10" />
          or
          <span className="h-px flex-1 bg-white/10" />
        </div>
        <DemoButton onOpen={() => navigate(demoAddress)} />
        <VersionRow appVersion={appVersion} controller={updates} />
      </section>
    </main>
  );
}
