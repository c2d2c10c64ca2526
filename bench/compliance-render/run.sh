#!/usr/bin/env bash
# Compliance page render benchmark: bash bench/compliance-render/run.sh [rounds]
# Builds the pages when needed, then times the demo's compliance page with 110 controls opened in the app to
# its list painted, beside a static HTML table of the same rows; also the demo opened straight at the page,
# and the opening of a control card.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ -f "$root/shell/assets/demo/index.html" ] || (cd "$root/web" && npm run --silent build >/dev/null)
cd "$root/web"
node "$root/bench/compliance-render/run.mjs" "${1:-15}"
