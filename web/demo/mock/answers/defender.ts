type SeedRecommendation = { id: string; recommendationName: string; exposedMachinesCount: number; impact: number };
type SeedVulnerability = { cveId: string; severity: string; exposedMachinesCount: number };

const HIGH_IMPACT = 9;

/**
 * Defender signals for a control card. The seed's recommendation records stay whole inside `top5`,
 * with the names the card reads beside their own.
 */
export function controlMdeAnswer(recommendations: readonly SeedRecommendation[], vulnerabilities: readonly SeedVulnerability[]) {
  const severity = (s: string) => vulnerabilities.filter((v) => v.severity.toLowerCase() === s).length;
  return {
    applicable: true,
    exposureScore: 12,
    vulnerabilities: {
      total: vulnerabilities.length,
      critical: severity('critical'),
      high: severity('high'),
      exploitable: 0,
      top5: vulnerabilities.slice(0, 5).map((v) => ({ id: v.cveId, severity: v.severity, exposedMachines: v.exposedMachinesCount })),
    },
    recommendations: {
      total: recommendations.length,
      critical: recommendations.filter((r) => r.impact >= HIGH_IMPACT).length,
      top5: recommendations.slice(0, 5).map((r) => ({
        ...r,
        name: r.recommendationName,
        exposureImpact: r.impact,
        exposedDevices: r.exposedMachinesCount,
      })),
    },
  };
}
