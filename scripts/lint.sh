#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The code gates CI runs, for developers too:
#   1. the layers: every include of src/ within HACKING.md's layer table (scripts/check_layers.py),
#      and every source file naming its licence (scripts/spdx.py; fix with: spdx.py --fix);
#   2. clang-format: every C++ file as the committed .clang-format lays it out
#      (fix with: clang-format -i FILE...);
#   3. clang-tidy: the checks of the committed .clang-tidy, 0 findings, over every source file
#      of the build's compile_commands.json under src/, tests/ and bench/.
# Usage: scripts/lint.sh [BUILD_DIR]   (default build; configured by CMake, any compiler)
# The build dir is built first so that moc's generated files exist.
#   LINT_JOBS  parallel clang-tidy processes (default 6)
#   LINT_ONLY  "layers", "format" or "tidy" to run one gate
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
jobs=${LINT_JOBS:-6}
only=${LINT_ONLY:-}
failed=()

if [ -z "$only" ] || [ "$only" = layers ]; then
  echo "== layers"
  if ! python3 scripts/check_layers.py; then
    failed+=(layers)
  fi
  if ! python3 scripts/spdx.py; then
    failed+=(spdx)
  fi
fi

if [ -z "$only" ] || [ "$only" = format ]; then
  echo "== clang-format"
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.h.in')
  if ! clang-format-14 --dry-run --Werror "${files[@]}"; then
    failed+=(clang-format)
  fi
fi

if [ -z "$only" ] || [ "$only" = tidy ]; then
  echo "== clang-tidy ($build)"
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "no $build/compile_commands.json: configure first (cmake --preset dev)" >&2
    exit 2
  fi
  cmake --build "$build" --parallel "$jobs" >/dev/null
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  # gcc's warning options are unknown to clang; the build dir may be a gcc one.
  if run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
      "^$root/(src|tests|bench)/" >"$log" 2>&1; then
    echo "clang-tidy: no findings"
  else
    # Only the findings and the errors, without clang-tidy's own progress lines.
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^(clang-tidy-14 |[0-9]+ warnings? generated|Suppressed )'
    failed+=(clang-tidy)
  fi
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "lint failed: ${failed[*]}" >&2
  exit 1
fi
echo "lint: clean"
