#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window under Xvfb on a session bus of its own with Qt's AT-SPI bridge on, and reads
# its accessible tree through pyatspi as a screen reader would (scripts/atspi-tree.py): the
# calculation button is pressed through its action and the plan grid's cells must read with
# their row label and month. The window's language follows LANG (C.UTF-8: Russian, en_US.UTF-8:
# English). Exits 77 (a skip for ctest) where a tool is missing.
# Usage: bash scripts/atspi-check.sh [path/to/miretan]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
app="${1:-$here/../build/src/ui/miretan}"
launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v xvfb-run >/dev/null || ! command -v dbus-run-session >/dev/null ||
   [ ! -x "$launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "xvfb, dbus-daemon, at-spi2-core and python3-pyatspi are needed (scripts/install-deps.sh --ci)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export HOME="$scratch" XDG_CONFIG_HOME="$scratch"  # no remembered language from the user's
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" dbus-run-session -- bash -c '
    "$0" --launch-immediately & bus=$!
    "$1" & window=$!
    status=0
    /usr/bin/python3 "$2" miretan || status=$?
    kill "$window" "$bus" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status' "$launcher" "$app" "$here/atspi-tree.py"
