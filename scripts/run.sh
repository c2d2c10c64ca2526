#!/usr/bin/env bash
# Installs, builds and starts Rizovor Desktop.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/bootstrap.sh"
bash "$root/scripts/build.sh"
binary="$root/build/${RIZOVOR_PRESET:-release}/shell/rizovor-desktop"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run it under a virtual display with: xvfb-run -a $binary" >&2
  exit 1
fi
exec "$binary" "$@"
