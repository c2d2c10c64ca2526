import type { SeedClock } from './clock';
import { defenderAlertUrl } from '../../client/frame/links/microsoftLinks';

export function buildSecureScore(clock: SeedClock) {
  const categories: [string, number][] = [
    ['Identity', 85],
    ['Data', 72],
    ['Device', 80],
    ['Apps', 68],
    ['Infrastructure', 76],
  ];
  return {
    currentScore: 78,
    maxScore: 100,
    percentage: 78,
    asOf: clock.daysAgo(0),
    controlScores: categories.map(([category, score]) => ({ category, score, max: 100 })),
    trend: [62, 65, 68, 70, 72, 75, 78],
  };
}

export function buildExposure(clock: SeedClock) {
  return { score: 24, status: 'low', asOf: clock.daysAgo(0), trend: [42, 38, 33, 30, 28, 26, 24] };
}

export function buildAlerts(clock: SeedClock) {
  const alert = (id: string, title: string, severity: string, status: string, host: string, days: number, category: string) => ({
    id,
    title,
    severity,
    status,
    computerDnsName: host,
    detectionSource: 'WindowsDefenderAv',
    alertCreationTime: clock.daysAgo(days),
    category,
    vendorInformation: { provider: 'Microsoft Defender for Endpoint' },
    evidence: [{ '@odata.type': '#microsoft.graph.security.deviceEvidence', deviceDnsName: host }] as Record<string, string>[],
    alertWebUrl: defenderAlertUrl(id),
    description: '',
    recommendedActions: [] as string[] | string,
  });
  return [
    {
      ...alert('al-4', 'Ransomware behavior detected on endpoint', 'high', 'newAlert', 'WS-STAFF-02', 0, 'Ransomware'),
      description: 'Defender observed mass file renames with a new extension by an unsigned process.',
      evidence: [
        { '@odata.type': '#microsoft.graph.security.deviceEvidence', deviceDnsName: 'WS-STAFF-01' },
        { '@odata.type': '#microsoft.graph.security.deviceEvidence', deviceDnsName: 'WS-STAFF-02' },
        { '@odata.type': '#microsoft.graph.security.userEvidence', userPrincipalName: 'casey.okonkwo@democorp.example' },
        { '@odata.type': '#microsoft.graph.security.fileEvidence' },
      ],
      recommendedActions: ['Isolate the device from the network.', 'Run a full antivirus scan.', 'Reset the credentials of the signed-in user.'],
    },
    {
      ...alert('al-1', 'Suspicious sign-in from new location', 'medium', 'New', 'WS-STAFF-01', 0, 'Identity'),
      description: 'A sign-in came from a location this user has not used before.',
      recommendedActions: 'Confirm the sign-in with the user and reset the password if it was not theirs.',
    },
    alert('al-2', 'Outdated browser version detected', 'low', 'New', 'WS-STAFF-02', 1, 'Apps'),
    alert('al-3', 'BitLocker encryption pause requested', 'high', 'Resolved', 'WS-FINANCE-01', 5, 'Device'),
  ];
}

export function buildRecommendations() {
  const rec = (id: string, name: string, category: string, subCategory: string, exposed: number, impact: number, product: string) => ({
    id,
    recommendationName: name,
    recommendationCategory: category,
    subCategory,
    weaknesses: 0,
    exposedMachinesCount: exposed,
    impact,
    remediationType: 'ConfigurationChange',
    publicExploit: false,
    status: 'Active',
    productName: product,
  });
  return [
    rec('rec-1', 'Enable Attack Surface Reduction rules in audit mode', 'SecurityControls', 'ASR', 1, 8.5, 'Microsoft Defender'),
    rec('rec-2', 'Require multifactor authentication for privileged accounts', 'Account', 'MFA', 0, 9.2, 'Entra ID'),
    rec('rec-3', 'Block legacy authentication protocols', 'Account', 'Authentication', 0, 7.8, 'Entra ID'),
    rec('rec-4', 'Configure Defender for Endpoint EDR in block mode', 'SecurityControls', 'EDR', 0, 9, 'Microsoft Defender'),
    rec('rec-5', 'Enable cloud-delivered protection for Defender Antivirus', 'SecurityControls', 'Antivirus', 0, 6.5, 'Microsoft Defender'),
    { ...rec('rec-6', 'Update Google Chrome', 'Application', 'Browser', 3, 4.2, 'chrome'), weaknesses: 12, remediationType: 'Update', vendorName: 'google', recommendedProgram: 'Google Chrome' },
    { ...rec('rec-7', 'Set minimum password length to 14 or more characters', 'Accounts', 'Password', 8, 1.8, 'Windows'), weaknesses: 0 },
    { ...rec('rec-8', 'Disable SMBv1 client driver', 'Network', 'SMB', 2, 0.9, 'Windows'), weaknesses: 1 },
    { ...rec('rec-9', 'Update Microsoft Windows 11 (OS and built-in applications)', 'Application', 'OS', 4, 12.3, 'windows_11'), weaknesses: 38, remediationType: 'Update' },
    { ...rec('rec-10', 'Review legacy Java runtime installations', 'Application', 'Java', 1, 0, 'jre'), remediationType: 'AttentionRequired' },
  ];
}

export function buildVulnerabilities() {
  const vuln = (id: string, cveId: string, severity: string, exposed: number, product: string, recommendation: string) => ({
    id,
    cveId,
    severity,
    exposedMachinesCount: exposed,
    fixingKbsAvailable: true,
    productName: product,
    recommendation,
  });
  return [
    vuln('v-1', 'CVE-2024-32002', 'Critical', 1, 'Git for Windows', 'Update to 2.45.1 or later'),
    vuln('v-2', 'CVE-2024-21412', 'High', 2, 'Microsoft Edge', 'Update to latest channel'),
    vuln('v-3', 'CVE-2023-49060', 'Medium', 4, 'Acrobat Reader', 'Patched in Oct release'),
  ];
}

/** What the server adds to each CVE: KEV, NVD, vendor advisory, fix resolution and remediation guide. */
export function buildVulnerabilityFacts(clock: SeedClock) {
  const day = (n: number) => clock.daysAgo(n).slice(0, 10);
  return {
    'CVE-2024-32002': {
      cvssV3: 9.0,
      ageInDays: 30,
      description: 'Repositories with submodules can trick Git into writing files into the .git directory, allowing remote code execution during a clone.',
      publishedOn: clock.daysAgo(30),
      updatedOn: clock.daysAgo(6),
      exploitInKit: false,
      exploitTypes: ['RemoteCodeExecution'],
      publicExploit: true,
      kev: { listed: true, dateAdded: day(15), dueDate: day(1), knownRansomwareUse: false, vendorProject: 'Git', product: 'Git for Windows', requiredAction: 'Apply mitigations per vendor instructions or discontinue use of the product if mitigations are unavailable.' },
      nvd: {
        vulnStatus: 'Analyzed',
        cvss: { version: '3.1', baseScore: 9.0, baseSeverity: 'CRITICAL' },
        affectedProducts: [
          { vendor: 'git-scm', product: 'git', versionStartIncluding: '2.45.0', versionEndExcluding: '2.45.1' },
          { vendor: 'git-scm', product: 'git', versionEndExcluding: '2.39.4' },
          { vendor: 'git-scm', product: 'git_for_windows', version: '2.45.0' },
        ],
        references: [
          { url: 'https://nvd.example.org/advisories/git-submodule', tags: ['Third Party Advisory'] },
          { url: 'https://git.example.org/release-notes/2.45.1', tags: ['Release Notes'] },
          { url: 'https://git.example.org/security/GHSA-8h77', tags: ['Vendor Advisory', 'Patch'] },
          { url: 'https://git.example.org/mitigations', tags: ['Mitigation'] },
        ],
      },
      resolved: {
        confidence: 'high',
        productFamily: 'git',
        reason: 'Vendor release notes name the fixed versions.',
        fixVersions: [
          { vendor: 'git-scm', product: 'git', fixIn: '2.45.1', vulnerableFrom: '2.45.0' },
          { vendor: 'git-scm', product: 'git', fixIn: '2.39.4' },
        ],
        suggestedAction: { key: 'winget-upgrade-git', label: 'Upgrade Git via WinGet' },
        secondaryActions: [{ key: 'git-disable-symlinks', label: 'Disable core.symlinks' }],
      },
      guide: {
        category: 'Developer tools',
        controls: ['SI.L2-3.14.1', 'RA.L2-3.11.3'],
        summary: 'Git for Windows before 2.45.1 runs code from a crafted repository on clone.',
        remediation: [
          'Upgrade **Git for Windows** to 2.45.1 or later on every exposed device.',
          'Until patched, set `git config --global core.symlinks false`.',
          'Re-scan in Defender and confirm the exposed device count drops to 0.',
        ],
        actions: [
          { key: 'winget-upgrade-git', label: 'Push Git upgrade script', description: 'Uploads an Intune script running the WinGet upgrade.', confirm: 'Upload the Git upgrade script to Intune now?' },
          { key: 'git-disable-symlinks', label: 'Disable symlinks', description: 'Sets core.symlinks false for all users.' },
        ],
      },
    },
    'CVE-2024-21412': {
      cvssV3: 8.1,
      ageInDays: 120,
      description: 'Internet Shortcut Files security feature bypass used to deliver malware past SmartScreen.',
      publishedOn: clock.daysAgo(120),
      updatedOn: clock.daysAgo(40),
      exploitInKit: true,
      exploitTypes: [],
      publicExploit: false,
      kev: { listed: true, dateAdded: day(110), dueDate: day(-20), knownRansomwareUse: true, vendorProject: 'Microsoft', product: 'Windows', requiredAction: 'Apply updates per vendor instructions.' },
      resolved: { confidence: 'medium', productFamily: 'edge', reason: 'Matched on the product name only.' },
    },
    'CVE-2023-49060': {
      cvss: 5.4,
      ageInDays: 400,
      description: 'Use-after-free in the JavaScript engine of the PDF reader.',
      publishedOn: clock.daysAgo(400),
      exploitTypes: [],
      nvd: { _error: 'NVD lookup timed out' },
      vendorExtracts: { openssl: { _notFound: true, advisoryUrl: 'https://openssl.example.org/news/secadv/20231106.txt' } },
      resolved: { confidence: 'low', productFamily: 'acrobat', reason: 'No fixed version is known to the rule set.' },
    },
  } satisfies Record<string, object>;
}
