#!/usr/bin/env bash
# Builds the shell and the benchmark, then compares start-up with surf: bash bench/shell-start/run.sh [rounds]
# Needs a display; without one it runs itself under xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
preset="${RIZOVOR_PRESET:-release}"
cd "$root"
bash scripts/build.sh >/dev/null
cmake --build --preset "$preset" --target shell_start_bench -- -j2 | grep -Ev '^\[[0-9]+/[0-9]+\]' || true
test "${PIPESTATUS[0]}" -eq 0
command -v surf >/dev/null || { echo "surf is not installed (apt-get install surf)" >&2; exit 1; }
run=("build/$preset/bench/shell-start/shell_start_bench" "build/$preset/shell/rizovor-desktop"
     "$root/shell/assets/index.html" "${1:-7}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "${run[@]}"
fi
exec "${run[@]}"
