#!/usr/bin/env bash
# Demo start benchmark: bash bench/demo-start/run.sh [rounds]
# Builds the pages when needed, then times "Try the Demo" to the rendered dashboard in headless Chromium.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ -f "$root/shell/assets/demo/index.html" ] || (cd "$root/web" && npm run --silent build >/dev/null)
cd "$root/web"
node "$root/bench/demo-start/run.mjs" "${1:-15}"
