#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one poppler-utils tool on a PDF and prints what it prints, for the report tests under
wine (a Windows program cannot start a Linux one; tests/windows/workbook_reader_host.py runs
this for it):

    read_pdf.py PDF TOOL [OPTION...]      e.g. read_pdf.py report.pdf pdftotext -layout

pdftotext gets "-" after the file, so that its text comes to stdout."""
import subprocess
import sys

TOOLS = {"pdftotext", "pdfinfo", "pdffonts"}


def main() -> int:
    path, tool, options = sys.argv[1], sys.argv[2], sys.argv[3:]
    if tool not in TOOLS:
        print("not a poppler tool of the tests: " + tool, file=sys.stderr)
        return 2
    command = [tool, *options, path] + (["-"] if tool == "pdftotext" else [])
    done = subprocess.run(command, stdout=subprocess.PIPE)
    sys.stdout.buffer.write(done.stdout)
    return done.returncode


if __name__ == "__main__":
    sys.exit(main())
