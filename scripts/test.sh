#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh machine to green tests: installs what is needed, builds everything with the tests and
# runs every test; no tests found is a failure.
#   scripts/test.sh [--ci] [CMAKE OPTIONS...]   (--ci: install what CI uses too)
# The tests are switched on whatever the build dir's cache says (run.sh or a hand-made
# configure may have left them off), and every binary is rebuilt from the current sources.
set -euo pipefail
cd "$(dirname "$0")/.."
deps=()
if [ "${1:-}" = "--ci" ]; then
  deps=(--ci)
  shift
fi
bash scripts/install-deps.sh "${deps[@]}"
bash scripts/build.sh -DMIRETAN_BUILD_TESTS=ON "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --no-tests=error \
  --parallel "${JOBS:-$(nproc)}"
