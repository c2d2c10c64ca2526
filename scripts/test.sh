#!/usr/bin/env bash
# Installs, builds and runs every test: C++ core (ctest), web unit tests, lint, browser
# end-to-end tests, desktop end-to-end tests under Xvfb. Runs every runner, fails if any failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset="${RIZOVOR_PRESET:-release}"

bash "$root/scripts/bootstrap.sh" || exit 1
bash "$root/scripts/build.sh" || exit 1

failed=()
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
log_of() { echo "$logs/${1// /-}.log"; }
run() {
  local name="$1"; shift
  local log; log="$(log_of "$name")"
  echo "=== $name"
  if "$@" 2>&1 | tee "$log"; test "${PIPESTATUS[0]}" -eq 0; then
    echo "=== $name: passed"
  else
    echo "=== $name: FAILED"
    failed+=("$name")
  fi
}

cd "$root"
run "C++ core tests" ctest --preset "$preset" -L core -j2 --timeout 120
run "web lint" bash -c "cd web && npx eslint ."
run "web unit tests" bash -c "cd web && npx vitest run --passWithNoTests"
run "browser end-to-end tests" bash -c "cd web && npx playwright test --pass-with-no-tests"
run "desktop end-to-end tests" xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --preset "$preset" -L desktop --timeout 300

if ((${#failed[@]})); then
  # Only the end of a long log may be read: it names the failed tests and their first error lines again.
  for name in "${failed[@]}"; do
    echo "--- $name: what failed"
    grep -E '✘|^\s+[0-9]+\) |^\s*(Error|TimeoutError|AssertionError):|FAIL |\*\*\*Failed|Failed  |[0-9]+ failed|error ' "$(log_of "$name")" \
      | grep -vE '^\s*$|✓' | head -n 24
  done
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All test runners passed."
