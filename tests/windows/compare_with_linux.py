#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""miretan-plan.exe under wine against the Linux miretan-plan, byte for byte.

    compare_with_linux.py --windows EXE --linux BINARY [--runner wine]
                          [--cases N] [--seed N] [--jobs N]

Both programs get the same command lines: every depth, month count and mode
(the output formats in turn), N random settings from the reference
comparison's generator (some of their texts in Cyrillic or with full-width
digits), and fixed command lines with such texts in every argument. Their
stdout, stderr and exit codes must be equal. Ends with 'N equal, M differ'.
"""

import argparse
import concurrent.futures
import os
import random
import shlex
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reference"))
import diff_plan  # noqa: E402

FORMATS = ["tsv", "csv", "table"]
# Texts a Windows command line in the ANSI code page would have changed: Cyrillic became "?",
# full-width digits became ASCII ones (and were then accepted).
FOREIGN = ["абв", "МП", "１", "２５", "３", "１２,５", "２８，６", "6０", "Ｅ3", "−1", "٣", "３ ",
           "рубль 5", "5 рублей", "ё"]
FIXED = [
    [], ["--help"], ["--version"], ["--depth", "2"], ["--depth", "１２"], ["--months", "３"],
    ["--depth", "МП"], ["--format", "таблица"], ["--глубина", "3"], ["--new", "лишнее"],
    ["--motivation", "абв"], ["--motivation", "２８,６"], ["--motivation", "28,6", "--new"],
    ["--cell", "base:1:0=１"], ["--cell", "base:1:0=２", "--format", "csv"],
    ["--cell", "base:1:1=МП"], ["--cell", "base:1:2=１００"], ["--cell", "premium:1:2=２"],
    ["--cell", "discount:2:1=пять"], ["--cell", "leader:1:1=１"], ["--cell", "базовая:1:0=3"],
    ["--cell", "base:１:0=3"], ["--cell", "base:1:0"], ["--xlsx"],
    ["--depth", "4", "--months", "5", "--cell", "extra:0:0=Привет, мир", "--format", "table"],
    ["--cell", "base:0:0=Регистрации «МП»", "--format", "table"],
]


def foreign_variant(args, rng):
    """Replaces some cell and motivation texts with texts of other scripts."""
    out = list(args)
    for i, arg in enumerate(out):
        if rng.random() >= 0.15:
            continue
        if i > 0 and out[i - 1] == "--motivation":
            out[i] = rng.choice(FOREIGN)
        elif i > 0 and out[i - 1] == "--cell" and "=" in arg:
            out[i] = arg.split("=", 1)[0] + "=" + rng.choice(FOREIGN)
    return out


def command_lines(cases, seed):
    lines = []
    for depth in range(3, 13):
        for months in range(1, 13):
            for new in (False, True):
                fmt = FORMATS[(depth + months + new) % 3]
                lines.append(["--depth", str(depth), "--months", str(months), "--format", fmt] +
                             (["--new"] if new else []))
    rng = random.Random(seed)
    for _ in range(cases):
        args = diff_plan.random_case(rng).args()
        lines.append(foreign_variant(args, rng) if rng.random() < 0.3 else args)
    return lines + FIXED


def run(command):
    r = subprocess.run(command, capture_output=True, timeout=120)
    return (r.stdout, r.stderr, r.returncode)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--windows", required=True)
    ap.add_argument("--linux", required=True)
    ap.add_argument("--runner", default="wine")
    ap.add_argument("--cases", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    opts = ap.parse_args()
    runner = shlex.split(opts.runner)

    # Agreement of two programs that did not start would prove nothing.
    for command in (runner + [opts.windows], [opts.linux]):
        out, err, code = run(command + ["--version"])
        if code != 0 or not out.startswith(b"miretan-plan "):
            print("%s does not start: exit %d %r" % (shlex.join(command), code, err[-300:]))
            return 2

    lines = command_lines(opts.cases, opts.seed)

    retried = []

    def compare(args):
        windows = run(runner + [opts.windows] + args)
        # Under load wine now and then fails to start a program: no output at all and a
        # non-zero exit. Such a start is tried again (twice at most) and counted; a program
        # that really fails so fails again.
        for _ in range(2):
            if windows[0] or windows[1] or windows[2] == 0:
                break
            retried.append(args)
            windows = run(runner + [opts.windows] + args)
        linux = run([opts.linux] + args)
        return args, windows, linux

    differ = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
        for args, windows, linux in pool.map(compare, lines):
            if windows == linux:
                continue
            differ += 1
            if differ <= 10:
                print("DIFFER: miretan-plan %s" % shlex.join(args))
                for name, w, l in zip(("stdout", "stderr", "exit"), windows, linux):
                    if w != l:
                        print("  %s: windows %r\n  %s  linux   %r" %
                              (name, w[-400:] if isinstance(w, bytes) else w,
                               " " * len(name), l[-400:] if isinstance(l, bytes) else l))
    if retried:
        print("wine started again after a silent failure: %d time(s), e.g. miretan-plan %s" %
              (len(retried), shlex.join(retried[0])))
    print("%d equal, %d differ" % (len(lines) - differ, differ))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
