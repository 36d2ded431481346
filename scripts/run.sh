#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh machine to a running program: installs what is needed, builds the window, starts it.
# Only the window's target is built; the build dir's settings (tests on) stay as test.sh wants.
# The window needs a display (DISPLAY or WAYLAND_DISPLAY) or a Qt platform chosen by hand
# (QT_QPA_PLATFORM, e.g. offscreen); without either it stops before installing or building.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display to show the window on: DISPLAY and WAYLAND_DISPLAY are not set." >&2
  echo "Run it in a desktop session, under Xvfb (xvfb-run bash scripts/run.sh), or with" >&2
  echo "QT_QPA_PLATFORM=offscreen to start the window without showing it." >&2
  exit 1
fi
bash scripts/install-deps.sh
TARGET=miretan bash scripts/build.sh
exec "${BUILD_DIR:-build}/src/ui/miretan" "$@"
