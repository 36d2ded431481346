#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""miretan-plan.exe --xlsx under wine: the workbook and the failures Windows adds.

    plan_workbook_check.py --windows EXE --linux BINARY --hold HOLD_EXE
                           --reader READ_WORKBOOK_PY [--runner wine]

A workbook the Windows program writes (a new file, over an existing one, under
a Cyrillic name in a Cyrillic folder) reads back with openpyxl exactly as the
one the Linux program writes. A failed export (a read-only file, a missing
folder, a file another program holds open) exits 1 with the cause as the last
line on stderr and leaves the old file and the folder as they were.
"""

import argparse
import os
import shlex
import subprocess
import sys
import tempfile

PLAN = ["--depth", "5", "--months", "7", "--new", "--cell", "base:1:0=3"]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def snapshot(folder):
    entries = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            entries[os.path.relpath(path, folder)] = (
                open(path, "rb").read() if os.path.isfile(path) else "<folder>")
    return entries


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--windows", required=True)
    ap.add_argument("--linux", required=True)
    ap.add_argument("--hold", required=True)
    ap.add_argument("--reader", required=True)
    ap.add_argument("--runner", default="wine")
    opts = ap.parse_args()
    runner = shlex.split(opts.runner)

    def windows_export(target):
        return subprocess.run(runner + [opts.windows] + PLAN + ["--xlsx", windows_path(target)],
                              capture_output=True, timeout=120)

    def read_back(path):
        r = subprocess.run([sys.executable, opts.reader, path], capture_output=True)
        return r.returncode, r.stdout

    with tempfile.TemporaryDirectory(prefix="miretan-windows-") as scratch:
        reference = os.path.join(scratch, "linux.xlsx")
        r = subprocess.run([opts.linux] + PLAN + ["--xlsx", reference], capture_output=True)
        check(r.returncode == 0, "the Linux program writes the reference workbook")
        expected = read_back(reference)
        check(expected[0] == 0 and "МП".encode() in expected[1], "the reference reads back")

        folder = os.path.join(scratch, "Расчёты МП")
        os.mkdir(folder)
        target = os.path.join(folder, "План на год.xlsx")
        r = windows_export(target)
        check(r.returncode == 0 and r.stderr == b"", "a new workbook under a Cyrillic name: exit "
              "%d %r" % (r.returncode, r.stderr[-300:]))
        check(read_back(target) == expected, "it reads back as the Linux workbook")
        check(sorted(os.listdir(folder)) == ["План на год.xlsx"], "no temporary file is left")

        with open(target, "wb") as old:
            old.write(b"an older workbook")
        r = windows_export(target)
        check(r.returncode == 0, "over an existing file: exit %d %r" % (r.returncode, r.stderr))
        check(read_back(target) == expected, "the replaced file reads back as the Linux workbook")

        def failed_export(name, target, cause, hold=False):
            before = snapshot(folder)
            holder = None
            if hold:
                holder = subprocess.Popen(runner + [opts.hold, windows_path(target)],
                                          stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                said = holder.stdout.readline()
                check(said == b"held\n", "%s: the file is held open (%r)" % (name, said))
            try:
                r = windows_export(target)
            finally:
                if holder:
                    holder.stdin.close()
                    holder.wait(timeout=60)
            last = r.stderr.decode("utf-8", "replace").rstrip("\n").split("\n")[-1]
            check(r.returncode == 1 and last.endswith(cause + ".") and windows_path(target) in last,
                  "%s: exit %d, %r" % (name, r.returncode, last))
            check(snapshot(folder) == before, "%s: the folder is as it was" % name)

        with open(target, "wb") as old:
            old.write(b"the workbook of last month")
        failed_export("a file held open", target,
                      "файл открыт в другой программе, например в табличном редакторе", hold=True)
        os.chmod(target, 0o444)
        failed_export("a read-only file", target, "файл защищён от записи")
        os.chmod(target, 0o644)
        failed_export("a missing folder", os.path.join(folder, "нет такой", "МП.xlsx"),
                      "папка не существует")

    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
