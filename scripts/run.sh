#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh machine to a running program: installs what is needed, builds the window, starts it.
# Only the window's target is built; the build dir's settings (tests on) stay as test.sh wants.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
TARGET=miretan bash scripts/build.sh
exec "${BUILD_DIR:-build}/src/ui/miretan" "$@"
