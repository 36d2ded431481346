#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per run, counted by callgrind (repeatable to the instruction on a busy machine,
# where times are not): the run without an observer, the run recording its explanations and the
# run's two floors, for the three shapes of the run's budgets, with their ratios. The run without
# an observer is also set against the run as it was before the explanations existed: counted
# from BASE_BUILD_DIR's run_instructions when given (a Release build of that commit, c686b64,
# with bench/run_instructions.cpp added to it), else against the counts recorded below.
#   bench/run_instructions.sh [BUILD_DIR [BASE_BUILD_DIR]]
set -euo pipefail
build_dir=${1:-build-bench}
base_dir=${2:-}
repetitions=100
if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  echo "run_instructions.sh: valgrind is not installed, no instruction counts" >&2
  exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Prints "NAME COUNT" for each Repeat function of one callgrind run, COUNT per repetition.
count() {
  local program=$1 shape=$2 file
  file="$out/callgrind.$(basename "$(dirname "$(dirname "$program")")").${shape// /_}"
  # shellcheck disable=SC2086
  valgrind --tool=callgrind --callgrind-out-file="$file" \
    --toggle-collect='miretan::bench::*Repeat*' "$program" $shape "$repetitions" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes "$file" 2>/dev/null |
    sed -nE 's/^ *([0-9,]+) .*(Repeat[A-Za-z]+)\(.*/\2 \1/p' | tr -d ,
}

# The run before the explanations, g++ 12.2 -O3 (Debian 12), 2026-12-19.
declare -A recorded=([3 12 0]=179163 [12 12 1]=213163 [3 1 0]=20333)

rows=()
for shape in "3 12 0" "12 12 1" "3 1 0"; do
  declare -A now=()
  while read -r name value; do now[$name]=$((value / repetitions)); done \
    < <(count "$build_dir/bench/run_instructions" "$shape")
  before=${recorded[$shape]}
  source="recorded"
  if [ -n "$base_dir" ]; then
    before=$(count "$base_dir/bench/run_instructions" "$shape" | sed -n 's/^RepeatRun //p')
    before=$((before / repetitions))
    source="counted"
  fi
  rows+=("$shape ${now[RepeatRun]} ${now[RepeatExplained]} ${now[RepeatFirstFloor]} ${now[RepeatCentsFloor]} $before $source")
  unset now
done

printf '%s\n' "${rows[@]}" | python3 -c '
import sys
labels = {"3 12 0": "depth 3, 12 months", "12 12 1": "depth 12, 12 months, New",
          "3 1 0": "depth 3, 1 month"}
print("%-64s %10s %10s %6s  budget" % ("instructions per run (callgrind)", "program", "floor", "ratio"))
def row(name, a, b, budget):
    ratio = a / b
    mark = "ok" if ratio <= budget else "OVER"
    print(f"{name:64} {a:10d} {b:10d} {ratio:6.3f}  <= {budget:<4} {mark}")
for line in sys.stdin:
    d, m, n, run, explained, first, cents, before, source = line.split()
    label = labels[" ".join((d, m, n))]
    row(f"run / first floor, {label}", int(run), int(first), 2.0)
    row(f"run / cents floor, {label}", int(run), int(cents), 4.0)
    row(f"run / before explanations ({source}), {label}", int(run), int(before), 1.02)
    row(f"run explained / run, {label}", int(explained), int(run), 40.0)
'
