#!/usr/bin/env bash
# Builds and runs the probe benchmark: bash bench/probe/run.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
preset="${RIZOVOR_PRESET:-release}"
cd "$root"
[ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target probe_bench -- -j2 | { grep -Ev '^\[[0-9]+/[0-9]+\]' || true; }
test "${PIPESTATUS[0]}" -eq 0
"build/$preset/bench/probe/probe_bench" "${1:-100}"
