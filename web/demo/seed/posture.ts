import type { SeedClock } from './clock';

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
  });
  return [
    alert('al-1', 'Suspicious sign-in from new location', 'medium', 'New', 'WS-STAFF-01', 0, 'Identity'),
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
