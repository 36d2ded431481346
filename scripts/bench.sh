#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release, in build-bench/ or $BUILD_DIR) and runs all of them: the
# calculation run against its two floors and over every shape, sweeps and goal seeks against the
# runs they are made of, the plan command's whole process against the least program printing its
# text, the workbook writer against its floor, the window's start-up and its chart redraw against
# their floors, the window's first frame as a whole process and the program's peak memory (at
# start and with the chart page shown) against the least Qt Widgets program. Prints one
# table of figures and ratios, each marked against its budget, then, where valgrind is
# installed, the run's instruction counts against its floors and against the run before the
# explanations existed (bench/run_instructions.sh; BASE_BUILD_DIR as its second argument).
# Extra arguments go to every benchmark after the defaults, so they win (e.g.
# --benchmark_repetitions=9; five repetitions by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-bench}
cmake --preset release -B "$build_dir" -DMIRETAN_BUILD_TESTS=OFF -DMIRETAN_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel "${JOBS:-6}" >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bench="$build_dir/bench"
options=(--benchmark_enable_random_interleaving=true --benchmark_format=console
         --benchmark_repetitions=5 "$@")
export QT_QPA_PLATFORM=offscreen

echo "calculation..." >&2
"$bench/calc_bench" --benchmark_out="$out/calc.json" --benchmark_out_format=json \
  "${options[@]}" >/dev/null 2>"$out/calc.log"
echo "plan command..." >&2
"$bench/process_bench" --benchmark_out="$out/process.json" --benchmark_out_format=json \
  "${options[@]}" >/dev/null 2>"$out/process.log"
echo "sweeps and goal seeks..." >&2
"$bench/scenario_bench" --benchmark_out="$out/scenario.json" --benchmark_out_format=json \
  "${options[@]}" >/dev/null 2>"$out/scenario.log"
export_json=-
if [ -x "$bench/export_bench" ]; then
  echo "workbook writer..." >&2
  "$bench/export_bench" --benchmark_out="$out/export.json" --benchmark_out_format=json \
    "${options[@]}" >/dev/null 2>"$out/export.log"
  export_json="$out/export.json"
fi
report_json=-
if [ -x "$bench/report_bench" ]; then
  echo "report..." >&2
  "$bench/report_bench" --benchmark_out="$out/report.json" --benchmark_out_format=json \
    "${options[@]}" >/dev/null 2>"$out/report.log"
  report_json="$out/report.json"
fi
window_json=-
memory=()
chart_memory=()
window_process=()
if [ -x "$bench/window_bench" ]; then
  echo "window..." >&2
  "$bench/window_bench" --benchmark_out="$out/window.json" --benchmark_out_format=json \
    "${options[@]}" >/dev/null 2>"$out/window.log"
  window_json="$out/window.json"
  # The peak memory of each program, the median of five starts.
  median_kb() { for _ in 1 2 3 4 5; do "$1" 2>/dev/null; done | sort -n | sed -n 3p; }
  memory=("$(median_kb "$bench/window_first_frame")" "$(median_kb "$bench/minimal_first_frame")")
  chart_memory=(--chart-memory "$(median_kb "$bench/chart_page_memory")")
  echo "window as a process..." >&2
  "$bench/window_process_bench" --benchmark_out="$out/window_process.json" \
    --benchmark_out_format=json "${options[@]}" >/dev/null 2>"$out/window_process.log"
  window_process=(--window-process "$out/window_process.json")
fi

echo
echo "Miretan benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), nproc $(nproc)"
echo
python3 bench/summarize.py "${chart_memory[@]}" "${window_process[@]}" \
  --scenario "$out/scenario.json" --report "$report_json" \
  "$out/calc.json" "$export_json" "$window_json" "$out/process.json" "${memory[@]}"

echo
bash bench/run_instructions.sh "$build_dir" ${BASE_BUILD_DIR:+"$BASE_BUILD_DIR"}
