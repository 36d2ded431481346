#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures with a CMake preset (PRESET, default dev) and builds, passing any extra CMake
# options on. BUILD_DIR replaces the preset's build dir; JOBS the parallel jobs (default 6).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-dev}
jobs=${JOBS:-6}
if [ -n "${BUILD_DIR:-}" ]; then
  cmake --preset "$preset" -B "$BUILD_DIR" "$@" >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$jobs" ${TARGET:+--target "$TARGET"}
else
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs" ${TARGET:+--target "$TARGET"}
fi
