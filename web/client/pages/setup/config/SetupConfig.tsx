import { Eye, Save } from 'lucide-react';
import { useEffect, useState } from 'react';
import { ActionButton, api, ErrorBox, microsoftLinks, PageState, useAction, useLoad, type DeviceGroup, type SetupRecord as SetupAnswer } from '../../../frame';
import { Note, Section } from '../Section';
import { ApplyBannerBox } from './ApplyBannerBox';
import { appRegistrationFields, companyFields, fieldSections, pathFields } from './fieldSections';
import { GroupSection } from './GroupSection';
import { LevelButtons } from './LevelButtons';
import { PreviewDialog } from './PreviewDialog';
import { applyBanner, previewFiles, type ApplyBanner, type PreviewFile } from './scriptPreview';
import { SecretField } from './SecretField';
import { loadSetup, setupSaveBody, withLevel, type SetupFieldKey } from './setupRecord';
import { TextFields } from './TextFields';

const savedFor = 3000;

// The configuration record: edited here, saved whole, then pushed into the server's scripts.
export function SetupConfig({ onCompanyName }: { onCompanyName: (name: string) => void }) {
  const setup = useLoad(() => api.getSetup());
  return (
    <PageState load={setup} isEmpty={() => false}>
      {(answer) => <ConfigForm answer={answer} reload={setup.reload} onCompanyName={onCompanyName} />}
    </PageState>
  );
}

interface ConfigFormProps {
  answer: SetupAnswer;
  reload: () => Promise<void>;
  onCompanyName: (name: string) => void;
}

function ConfigForm({ answer, reload, onCompanyName }: ConfigFormProps) {
  const [loaded, setLoaded] = useState(() => loadSetup({ ...answer }));
  const [record, setRecord] = useState(loaded.record);
  const [newSecret, setNewSecret] = useState('');
  const [saved, setSaved] = useState(false);
  const [preview, setPreview] = useState<PreviewFile[] | null>(null);
  const [banner, setBanner] = useState<ApplyBanner | null>(null);
  // Groups are a convenience: the list failing leaves the ID field to type into.
  const groups = useLoad(() => api.getGroups().catch((): DeviceGroup[] => []));
  const save = useAction(reload);
  const scripts = useAction();

  // A reload after a save brings the server's record back into the form.
  useEffect(() => {
    const next = loadSetup({ ...answer });
    setLoaded(next);
    setRecord(next.record);
    onCompanyName(next.record.companyName);
  }, [answer, onCompanyName]);

  useEffect(() => {
    if (!saved) return;
    const timer = setTimeout(() => setSaved(false), savedFor);
    return () => clearTimeout(timer);
  }, [saved]);

  const edit = (key: SetupFieldKey, value: string) => setRecord((r) => ({ ...r, [key]: value }));

  const onSave = async () => {
    const body = setupSaveBody(loaded, record, newSecret);
    if (await save.run('save', () => api.saveSetup(body))) {
      setNewSecret('');
      setSaved(true);
    }
  };

  const onPreview = () =>
    void scripts.run(
      'preview',
      async () => {
        const answer = await api.previewSetup();
        setPreview(previewFiles(answer.scripts));
      },
      { reload: false },
    );

  const onApply = () =>
    void scripts.run(
      'apply',
      async () => {
        setBanner(applyBanner(await api.applySetup()));
        setPreview(null);
      },
      { reload: false },
    );

  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h2 className="text-lg font-semibold text-slate-900">Company Configuration</h2>
        <div className="flex gap-2">
          <ActionButton icon={Eye} busy={scripts.isBusy('preview')} onClick={onPreview}>
            Preview Changes
          </ActionButton>
          <ActionButton variant="primary" icon={Save} busy={save.isBusy('save')} onClick={() => void onSave()}>
            {saved ? 'Saved!' : 'Save Config'}
          </ActionButton>
        </div>
      </div>
      <ErrorBox message={save.error} />
      {!preview && <ErrorBox message={scripts.error} />}
      {banner && <ApplyBannerBox banner={banner} onDismiss={() => setBanner(null)} />}

      <Section title="Company Information">
        <div className="space-y-4">
          <TextFields fields={companyFields} record={record} onChange={edit} />
          <LevelButtons value={record.cmmcLevel} onChange={(level) => setRecord((r) => withLevel(r, level))} />
        </div>
      </Section>

      <Section title="Azure AD App Registration (GCC High)">
        <div className="space-y-4">
          <Note>
            Where to find this: {microsoftLinks.azurePortal} → Azure Active Directory → App registrations → your compliance app.
          </Note>
          <TextFields fields={appRegistrationFields} record={record} onChange={edit} />
          <SecretField value={newSecret} secretSet={loaded.secretSet} onChange={setNewSecret} />
        </div>
      </Section>

      {fieldSections.map((section) => (
        <Section key={section.title} title={section.title} initiallyOpen={section.initiallyOpen}>
          <div className="space-y-4">
            {section.note && <Note>{section.note}</Note>}
            <TextFields fields={section.fields} record={record} onChange={edit} />
          </div>
        </Section>
      ))}

      <Section title="Intune Deployment Group">
        <GroupSection
          record={record}
          groups={groups.data ?? []}
          loading={groups.loading}
          onRefresh={() => void groups.reload()}
          onChange={setRecord}
        />
      </Section>

      <Section title={pathFields.title} initiallyOpen={pathFields.initiallyOpen}>
        <div className="space-y-4">
          {pathFields.note && <Note>{pathFields.note}</Note>}
          <TextFields fields={pathFields.fields} record={record} onChange={edit} />
        </div>
      </Section>

      {preview && (
        <PreviewDialog
          files={preview}
          applying={scripts.isBusy('apply')}
          error={scripts.error}
          onApply={onApply}
          onClose={() => {
            setPreview(null);
            scripts.clearError();
          }}
        />
      )}
    </div>
  );
}

