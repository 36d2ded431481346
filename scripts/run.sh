#!/usr/bin/env bash
# Fresh machine to a running program: installs what is needed, builds, starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DMIRETAN_BUILD_TESTS=OFF -DMIRETAN_BUILD_BENCH=OFF
exec "${BUILD_DIR:-build}/src/ui/miretan" "$@"
