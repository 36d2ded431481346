#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the repository names its licence in its first lines.

Checks the files git knows (C++, CMake, shell, Python); with --fix, writes the line into
those that lack it (after a #! line). Exits 1 when a file lacks it and --fix was not given.

Usage: spdx.py [--fix]
"""
import pathlib
import subprocess
import sys

LICENCE = "GPL-3.0-or-later"
TAG = "SPDX-License-Identifier: " + LICENCE
PATTERNS = ["*.cpp", "*.h", "*.h.in", "*.py", "*.sh", "*.cmake", "CMakeLists.txt", ".ci/run"]


def comment_for(path):
    return "//" if path.suffix in (".cpp", ".h") or path.name.endswith(".h.in") else "#"


def main():
    fix = "--fix" in sys.argv[1:]
    root = pathlib.Path(__file__).resolve().parent.parent
    listed = subprocess.run(["git", "ls-files", "--", *PATTERNS], cwd=root, check=True,
                            capture_output=True, text=True).stdout.split()
    missing = []
    for name in listed:
        path = root / name
        if not path.is_file():
            continue
        text = path.read_text(encoding="utf-8")
        if TAG in "\n".join(text.splitlines()[:5]):
            continue
        missing.append(name)
        if fix:
            line = comment_for(path) + " " + TAG + "\n"
            if text.startswith("#!"):
                first, _, rest = text.partition("\n")
                text = first + "\n" + line + rest
            else:
                text = line + text
            path.write_text(text, encoding="utf-8")
    if missing and not fix:
        for name in missing:
            print(f"{name}: no '{TAG}' in its first lines (scripts/spdx.py --fix)")
        return 1
    print(f"spdx: {len(listed)} files name {LICENCE}" + (f", {len(missing)} fixed" if fix else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
