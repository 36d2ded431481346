#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a Windows test program under wine and reads its workbooks back for it.

    workbook_reader_host.py READ_WORKBOOK_PY RUNNER PROGRAM [ARGS...]

A Windows program under wine cannot start a Linux program and see its output or
exit status, so the export tests put a request file (a reader's file name and
the workbook's Windows path, then any arguments, a line each) into the folder
MIRETAN_WORKBOOK_SPOOL names; this host runs that reader (beside
READ_WORKBOOK_PY) on it with this interpreter
and answers with a response file:
the exit status on the first line, the output after it. Exits with the
program's exit status (non-zero when it could not be started).
"""

import os
import subprocess
import sys
import tempfile
import threading


def unix_path(windows_path):
    """A path of the wine prefix's drives as the Linux side sees it."""
    drive, rest = windows_path[:2].lower(), windows_path[2:].replace("\\", "/")
    prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
    root = os.path.realpath(os.path.join(prefix, "dosdevices", drive))
    return os.path.join(root, rest.lstrip("/"))


def answer(spool, name, reader):
    with open(os.path.join(spool, name), "rb") as request:
        script, path, *arguments = request.read().decode("utf-8").split("\n")
    os.remove(os.path.join(spool, name))
    script = os.path.join(os.path.dirname(reader), os.path.basename(script))
    done = subprocess.run([sys.executable, script, unix_path(path), *arguments],
                          capture_output=True)
    stem = name[: -len(".request")]
    partial = os.path.join(spool, stem + ".answer")
    with open(partial, "wb") as response:
        response.write(b"%d\n" % done.returncode + done.stdout)
    os.rename(partial, os.path.join(spool, stem + ".response"))


def serve(spool, reader, stop):
    while not stop.wait(0.01):
        for name in os.listdir(spool):
            if name.endswith(".request"):
                answer(spool, name, reader)


def main():
    reader, command = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory(prefix="miretan-reader-") as spool:
        env = dict(os.environ, MIRETAN_WORKBOOK_SPOOL="Z:" + spool.replace("/", "\\"))
        stop = threading.Event()
        host = threading.Thread(target=serve, args=(spool, reader, stop), daemon=True)
        host.start()
        try:
            code = subprocess.run(command, env=env).returncode
        finally:
            stop.set()
            host.join()
    return code


if __name__ == "__main__":
    sys.exit(main())
