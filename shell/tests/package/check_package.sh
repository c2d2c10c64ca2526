#!/usr/bin/env bash
# Packs the built program with scripts/package.sh, unpacks the .deb into a temporary root and checks
# what a user's system would get: the files, the validators' verdicts, and that the installed binary
# starts and shows its window (needs a display, e.g. under xvfb-run).
# Usage: check_package.sh <repository root> <build folder>
set -uo pipefail
repo="$1"
export RIZOVOR_BUILD_DIR="$2"
bundle_id="com.zezazuze.rizovor.desktop"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb="$(bash "$repo/scripts/package.sh" --no-build)" || { echo "FAIL: scripts/package.sh"; exit 1; }
echo "package: $deb"
work="$(mktemp -d)"
app_pid=""
cleanup() {
  # The program leads its own process group, so its web processes go with it.
  if [ -n "$app_pid" ]; then kill -9 -- "-$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
root="$work/root"
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }

# Files, with the modes a package must give them.
binary="$root/usr/bin/rizovor-desktop"
desktop="$root/usr/share/applications/$bundle_id"  # the bundle id ends in ".desktop" itself
metainfo="$root/usr/share/metainfo/$bundle_id.metainfo.xml"
[ -x "$binary" ] || fail "no executable usr/bin/rizovor-desktop"
for file in "$desktop" "$metainfo" "$root/usr/share/icons/hicolor/scalable/apps/$bundle_id.svg" \
            "$root/usr/share/doc/rizovor-desktop/copyright" "$root/usr/share/doc/rizovor-desktop/changelog.gz" \
            "$root/usr/share/man/man1/rizovor-desktop.1.gz"; do
  [ -f "$file" ] || { fail "missing ${file#"$root"/}"; continue; }
  [ "$(stat -c %a "$file")" = 644 ] || fail "${file#"$root"/} has mode $(stat -c %a "$file")"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$bundle_id.png"
  if [ ! -f "$icon" ]; then fail "missing ${size}x${size} icon"; continue; fi
  got="$(identify -format '%wx%h' "$icon" 2>/dev/null)"
  [ "$got" = "${size}x${size}" ] || fail "${size}x${size} icon is $got"
done
[ -z "$(find "$root" -name 'rizovor-desktop-test*')" ] || fail "the test build was packed"
bad_dirs="$(find "$root/usr" -type d ! -perm 755)"
[ -z "$bad_dirs" ] || fail "folders not 755: $bad_dirs"
sections="$(readelf -SW "$binary")"
if grep -q '\.symtab' <<<"$sections"; then fail "the binary is not stripped"; fi
if grep -q '\.comment' <<<"$sections"; then fail "the binary keeps the compilers' .comment section"; fi
# Hardened like Debian's own programs: position-independent, full RELRO with immediate binding, a stack
# protector and fortified library calls.
# Each listing is read whole first: with pipefail, grep -q stopping early would fail the pipe on readelf's SIGPIPE.
header="$(readelf -h "$binary")"; segments="$(readelf -lW "$binary")"; dynamic="$(readelf -dW "$binary")"
symbols="$(readelf --dyn-syms -W "$binary")"
[ "$(sed -n 's/^ *Type: *\([A-Z]*\).*/\1/p' <<<"$header")" = DYN ] || fail "the binary is not position-independent"
grep -q 'GNU_RELRO' <<<"$segments" || fail "the binary has no RELRO segment"
grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "the binary is not bound at load (BIND_NOW)"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the binary has no stack protector"
grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbols" || fail "the binary calls no fortified functions"
missing_libs="$(ldd "$binary" | grep 'not found')"
[ -z "$missing_libs" ] || fail "libraries not found: $missing_libs"

# Dependencies computed from the binary, not written by hand.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for library in libwebkit2gtk-4.1-0 libgtk-3-0 libcurl4 libsodium23 libzip4; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done

# The desktop entry starts the installed binary and names the installed icon.
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
grep -qx "Icon=$bundle_id" "$desktop" || fail "Icon= is not $bundle_id"

# Validators: clean means no message at all from the desktop file check, and no error or warning
# from the AppStream and Debian checks.
desktop_out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed"
[ -z "$desktop_out" ] || fail "desktop-file-validate: $desktop_out"
appstream_out="$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)" ||
  fail "appstreamcli validate: $appstream_out"
echo "appstreamcli: $(tail -n 1 <<<"$appstream_out")"
# (lintian's notice about running as root is not about the package.)
lintian_out="$(lintian --fail-on error,warning --display-info "$deb" 2>&1)" || fail "lintian: $lintian_out"
hardening_tags="$(grep -E 'hardening-' <<<"$lintian_out")"
[ -z "$hardening_tags" ] || fail "lintian hardening tags: $hardening_tags"
lintian_out="$(grep -v 'running with root privileges' <<<"$lintian_out")"
echo "lintian: $(grep -c . <<<"$lintian_out") note(s)${lintian_out:+:}"
[ -z "$lintian_out" ] || sed 's/^/  /' <<<"$lintian_out"

# The installed binary starts on its own files and shows its window.
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" setsid "$binary" >"$work/app.log" 2>&1 &
app_pid=$!
if ! window="$(timeout 120 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^Rizovor$' 2>/dev/null | head -n 1)" ||
   [ -z "$window" ]; then
  fail "the installed binary showed no \"Rizovor\" window"
  sed 's/^/  app: /' "$work/app.log"
fi
kill -0 "$app_pid" 2>/dev/null || fail "the installed binary exited"

if ((failures)); then
  echo "package check: $failures failure(s)"
  exit 1
fi
echo "package check: passed"
