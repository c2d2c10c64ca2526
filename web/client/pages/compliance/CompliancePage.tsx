import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useSearchParams } from 'react-router-dom';
import { Download, ShieldCheck } from 'lucide-react';
import { api, isAdmin as holdsAdmin, openServerFile, PageHeader, PageState, TabPanel, Tooltip, useLoad, useUser, type Control } from '../../frame';
import { DocumentLibrary } from '../documents';
import { compliancePanelId, ComplianceTabs, complianceTabs, type ComplianceTab } from './tabs/ComplianceTabs';
import { complianceStats } from './model/complianceStats';
import { complianceTutorial } from './complianceTour';
import { ControlFilters } from './tabs/ControlFilters';
import { familySections, filterControls, type StatusFilter } from './model/controlFilter';
import { readCatalogue } from './model/controlsAnswer';
import { keepUnchanged } from './model/keptControls';
import { FamilySections } from './tabs/FamilySections';
import { NeedsActionPanel } from './tabs/NeedsActionPanel';
import { needsAction } from './model/needsAction';
import { openControls } from './model/openControls';
import { PoamTab } from './tabs/PoamTab';
import { isDay, localDay } from './readinessPanel/readinessLabels';
import { ReadinessPanel, readinessPanelId } from './readinessPanel/ReadinessPanel';
import { SelfAssessmentPrint } from './readinessPanel/SelfAssessmentPrint';
import { SspTab } from './tabs/SspTab';
import { StatsCard } from './StatsCard';
import { useAutoVerify } from './useAutoVerify';
import { VerificationBar } from './VerificationBar';

const subtitle = '110 NIST 800-171 controls · Auto-evidence capture · SSP generation';
const bundleHint =
  'Download a complete CMMC L2 evidence bundle - audit log, compliance logs, deployment history, update history, control state, POA&M, users.';

export function CompliancePage() {
  const user = useUser();
  const isAdmin = holdsAdmin(user);
  const load = useLoad(() => api.getControls());
  const { data, reload } = load;
  const catalogue = useMemo(() => readCatalogue(data), [data]);
  const [params] = useSearchParams();
  // Kept while rendering, as the family map below: after a reload only the cards whose record changed draw again.
  const [kept, setKept] = useState({ from: catalogue, controls: catalogue.controls });
  if (kept.from !== catalogue) setKept({ from: catalogue, controls: keepUnchanged(kept.controls, catalogue.controls) });
  const controls = kept.controls;
  // The first family map received stays in use for the page's life. It is kept while rendering, not in an
  // effect, so the rows draw with the answer that brings them rather than one render later.
  const [keptFamilies, setKeptFamilies] = useState<Record<string, string> | null>(null);
  if (keptFamilies === null && catalogue.families) setKeptFamilies(catalogue.families);
  const families = keptFamilies ?? catalogue.families;

  const reloadSilently = useCallback(() => void reload({ silent: true }), [reload]);
  // A verification that ends while the first read is on its way reloads after that read lands: reloading
  // at once would drop the first answer, and the list would wait for a second read to draw at all.
  const firstReadPending = useRef(load.loading);
  firstReadPending.current = load.loading;
  const verifiedDuringFirstRead = useRef(false);
  const afterVerify = useCallback(() => {
    if (firstReadPending.current) verifiedDuringFirstRead.current = true;
    else reloadSilently();
  }, [reloadSilently]);
  useEffect(() => {
    if (load.loading || !verifiedDuringFirstRead.current) return;
    verifiedDuringFirstRead.current = false;
    reloadSilently();
  }, [load.loading, reloadSilently]);
  const verify = useAutoVerify(isAdmin, afterVerify);

  const [tab, setTab] = useState<ComplianceTab>('Controls');
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<StatusFilter>('All');
  const [closedFamilies, setClosedFamilies] = useState<ReadonlySet<string>>(new Set());
  const [familyCardId, setFamilyCardId] = useState<string | null>(null);
  const [inlineCardId, setInlineCardId] = useState<string | null>(null);
  // Stable, so that opening one card leaves the other memoised cards alone.
  const toggleFamilyCard = useCallback((id: string) => setFamilyCardId((current) => (current === id ? null : id)), []);
  const toggleInlineCard = useCallback((id: string) => setInlineCardId((current) => (current === id ? null : id)), []);
  const [scrollTarget, setScrollTarget] = useState<string | null>(null);
  // A card opened from the POA&M tab may sit far down the family list.
  useEffect(() => {
    if (!scrollTarget) return;
    const card = document.querySelector<HTMLElement>(`[data-family] [data-control="${CSS.escape(scrollTarget)}"]`);
    card?.scrollIntoView?.({ block: 'start', behavior: 'smooth' });
    // The keyboard goes on from the opened card, not from the top of the tab that was left.
    card?.querySelector<HTMLElement>('[aria-expanded="true"]')?.focus({ preventScroll: true });
    setScrollTarget(null);
  }, [scrollTarget]);

  const stats = useMemo(() => complianceStats(controls), [controls]);
  const open = useMemo(() => openControls(controls), [controls]);
  const actionItems = useMemo(() => needsAction(controls, Date.now()), [controls]);
  const sections = useMemo(() => familySections(families ?? {}, filterControls(controls, search, filter)), [families, controls, search, filter]);

  // The dashboard's score tile asks for the readiness panel.
  const showReadiness = params.get('show') === 'readiness' && data !== undefined;
  useEffect(() => {
    if (!showReadiness) return;
    const panel = document.getElementById(readinessPanelId);
    panel?.scrollIntoView?.({ block: 'start' });
    panel?.querySelector<HTMLElement>('h2')?.focus({ preventScroll: true });
  }, [showReadiness]);

  if (params.get('print') === 'self-assessment') {
    const date = params.get('date');
    return (
      <PageState load={load} isEmpty={() => false}>
        {() => <SelfAssessmentPrint controls={controls} assessmentDate={isDay(date) ? date : localDay(new Date())} />}
      </PageState>
    );
  }

  const toggleSection = (code: string) =>
    setClosedFamilies((closed) => {
      const next = new Set(closed);
      if (!next.delete(code)) next.add(code);
      return next;
    });
  const openFromPoam = (control: Control) => {
    setTab('Controls');
    setClosedFamilies((closed) => new Set([...closed].filter((code) => code !== control.family)));
    setFamilyCardId(control.id);
    setScrollTarget(control.id);
  };

  return (
    <div>
      <PageHeader
        title="CMMC L2 Compliance Workbench"
        subtitle={subtitle}
        icon={ShieldCheck}
        tutorial={complianceTutorial}
        actions={
          isAdmin && (
            <Tooltip text={bundleHint}>
              <button type="button" data-tour="compliance-bundle" className="btn-primary" onClick={() => openServerFile(api.evidenceBundleUrl(), 'download')}>
                <Download size={14} aria-hidden />
                Assessor Evidence Bundle
              </button>
            </Tooltip>
          )
        }
      />
      {isAdmin && <VerificationBar verify={verify} />}
      <PageState load={load} isEmpty={() => false}>
        {() => (
          <>
            <StatsCard stats={stats} />
            <ReadinessPanel controls={controls} />
            <ComplianceTabs active={tab} onSelect={setTab} openCount={open.length} />
            <TabPanel id={compliancePanelId} tabs={complianceTabs} active={tab}>
              {tab === 'Controls' && (
                <>
                  <NeedsActionPanel
                    items={actionItems}
                    openId={inlineCardId}
                    onToggle={toggleInlineCard}
                    onChange={reloadSilently}
                  />
                  <ControlFilters search={search} onSearch={setSearch} filter={filter} onFilter={setFilter} />
                  <FamilySections
                    sections={sections}
                    closed={closedFamilies}
                    onToggleSection={toggleSection}
                    expandedId={familyCardId}
                    onToggleCard={toggleFamilyCard}
                    onChange={reloadSilently}
                  />
                </>
              )}
              {tab === 'POA&M' && <PoamTab controls={open} onOpen={openFromPoam} />}
              {tab === 'Policies' && <DocumentLibrary kind="policy" />}
              {tab === 'Procedures' && <DocumentLibrary kind="procedure" />}
              {tab === 'SSP' && <SspTab complete={stats.complete} total={stats.total} />}
            </TabPanel>
          </>
        )}
      </PageState>
    </div>
  );
}
