#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each from its checked-in corpus for a bounded time. Exits non-zero on any finding; the
# input that caused it is kept under "$BUILD_DIR/findings/".
#   FUZZ_SECONDS  seconds per target (default 60)
#   FUZZ_JOBS     parallel fuzzing processes per target (default 1)
#   BUILD_DIR     build directory (default build-fuzz, the fuzz preset's)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}
build=${BUILD_DIR:-build-fuzz}

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --parallel "${JOBS:-6}"

mkdir -p "$build/findings"
failed=()
for target in parse_numbers format_decimal plan_run plan_file; do
  echo "== fuzz_$target for ${seconds}s"
  # New inputs go to a scratch corpus; the checked-in seeds are only read.
  scratch="$build/corpus/$target"
  mkdir -p "$scratch"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/findings/$target-")
  case $target in
    parse_numbers) options+=(-max_len=256 -dict=fuzz/numbers.dict) ;;
    format_decimal) options+=(-max_len=10) ;;
    plan_run) options+=(-max_len=1024 -dict=fuzz/numbers.dict) ;;
    # Saved plans are about 3.5 KB; the seeds are saved plans (fuzz/corpus/plan_file).
    plan_file) options+=(-max_len=8192 -dict=fuzz/plan_file.dict) ;;
  esac
  if [ "$jobs" -gt 1 ]; then
    options+=(-fork="$jobs" -ignore_crashes=0)
  fi
  if ! "$build/fuzz/fuzz_$target" "${options[@]}" "$scratch" "fuzz/corpus/$target" \
       2>"$build/fuzz_$target.log"; then
    failed+=("$target")
    tail -n 60 "$build/fuzz_$target.log"
  fi
  grep -E '^(stat::number_of_executed_units|Done)' "$build/fuzz_$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "fuzzing: no findings"
