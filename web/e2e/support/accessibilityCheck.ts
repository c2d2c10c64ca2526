import AxeBuilder from '@axe-core/playwright';
import type { Page } from '@playwright/test';

const failing = new Set(['serious', 'critical']);

// The serious and critical accessibility findings on the page (or inside `scope`), one line each: rule, impact,
// help and the elements it was found on.
export async function seriousFindings(page: Page, scope?: string): Promise<string[]> {
  const builder = new AxeBuilder({ page });
  const { violations } = await (scope ? builder.include(scope) : builder).analyze();
  return violations
    .filter((finding) => failing.has(finding.impact ?? ''))
    .map((finding) => `${finding.id} (${finding.impact}): ${finding.help} -- ${finding.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}
