#!/usr/bin/env bash
# Builds the shell and the benchmark, then compares start-up with surf: bash bench/shell-start/run.sh [rounds]
# Needs a display; without one it runs itself under xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
preset="${RIZOVOR_PRESET:-release}"
cd "$root"
bash scripts/build.sh >/dev/null
cmake --build --preset "$preset" --target shell_start_bench -- -j2 | { grep -Ev '^\[[0-9]+/[0-9]+\]' || true; }
test "${PIPESTATUS[0]}" -eq 0
command -v surf >/dev/null || { echo "surf is not installed (apt-get install surf)" >&2; exit 1; }
# surf gets the built files through a plain static server on 127.0.0.1: from file:// WebKit refuses the
# page's module script and its crossorigin style sheet (no CORS for file URLs), so it would paint nothing.
coproc server { exec node "$root/web/e2e/support/serve-static.mjs" "$root/shell/assets" 0; }
trap 'kill "$server_PID" 2>/dev/null' EXIT
read -r first_line <&"${server[0]}"
port="$(sed -E 's|.*127\.0\.0\.1:([0-9]+)/.*|\1|' <<<"$first_line")"
run=("build/$preset/bench/shell-start/shell_start_bench" "build/$preset/shell/rizovor-desktop"
     "http://127.0.0.1:$port/index.html" "${1:-7}")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "${run[@]}"
else
  "${run[@]}"
fi
