#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on an X display of its own (Xvfb) with openbox managing its windows, so
# that the test meets what the offscreen platform cannot show: a window manager that frames a
# window anew at every showing, drops borders when maximising and tells Qt of its frame late.
# Exits 77 (a skip for ctest) where Xvfb or openbox is not installed.
set -euo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb and openbox are needed (scripts/install-deps.sh --ci installs them)"
  exit 77
fi
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number, so that parallel tests do not meet.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"
export HOME="$scratch"  # openbox's and Qt's settings stay out of the user's
openbox --startup "touch $scratch/ready" >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$scratch/ready" ] && break; sleep 0.1; done
[ -e "$scratch/ready" ] || { cat "$scratch/openbox.log"; echo "openbox did not start"; exit 1; }

# Qt's X11 platform talks to the session bus, whose library keeps a buffer to the end: not the
# program's leak, for a build with the sanitizers.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan_system_libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb "$@"
