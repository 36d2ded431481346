#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes cmake/window_code_order.txt, the order in which ld.lld lays out the window's functions
# (cmake/window_code_order.cmake): the functions of the program that run up to the window's first
# frame, then those a run with the defaults and the chart page add, as callgrind saw them run.
# Run it after a change that moves much of what the window runs at start; it builds the two
# memory programs of the benchmarks in a Release build (build-bench/ or $BUILD_DIR), which start
# the window as main() does.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-bench}
cmake --preset release -B "$build_dir" -DMIRETAN_BUILD_TESTS=OFF -DMIRETAN_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel "${JOBS:-6}" --target window_first_frame chart_page_memory \
  >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
for program in window_first_frame chart_page_memory; do
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$out/$program.out" \
    "$build_dir/bench/$program" >/dev/null 2>&1
done
python3 - "$out" >cmake/window_code_order.txt <<'PY'
import re, sys

def run_functions(path, program):
    """The program's own functions that ran, by name."""
    objects, names, current, ran = {}, {}, None, []
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if m := re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line):
            objects.setdefault(m[2], m[3])
            if m[1] == "ob":
                current = objects[m[2]]
        elif m := re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line):
            names.setdefault(m[2], m[3])
            name = re.sub(r"'\d+$", "", names[m[2]])  # callgrind's recursion depth
            if m[1] == "fn" and current and current.endswith("/" + program) \
                    and re.fullmatch(r"[\w.$]+", name) and not name.startswith("0x") \
                    and name not in ran:  # "0x…": code callgrind found no symbol for
                ran.append(name)
    return ran

start = run_functions(f"{sys.argv[1]}/window_first_frame.out", "window_first_frame")
chart = run_functions(f"{sys.argv[1]}/chart_page_memory.out", "chart_page_memory")
print("# The window's functions in the order ld.lld lays them out, written by")
print("# scripts/window-code-order.sh: up to the first frame, then a run and the chart page.")
# Sorted within each part, so that the list changes only where the functions run do.
for name in sorted(start) + sorted(set(chart) - set(start)):
    print(name)
PY
echo "cmake/window_code_order.txt: $(grep -vc '^#' cmake/window_code_order.txt) functions"
