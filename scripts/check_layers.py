#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layers of src/ as HACKING.md's table gives them, checked against the includes.

Each row of the table `| `src/NAME` | holds | uses |` names a layer and the layers it may
include ("—" for none). Every #include "DIR/..." in a file under src/NAME must name NAME itself
or one of those; only src/report and src/ui may include Qt. Prints each offending include as
FILE:LINE and exits 1 when there is one.

Usage: check_layers.py [ROOT]   (default: the repository holding this script)
"""
import pathlib
import re
import sys

TABLE_ROW = re.compile(r"^\|\s*`src/([a-z_]+)`\s*\|[^|]*\|([^|]*)\|\s*$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_LAYERS = {"report", "ui"}


def read_layers(hacking):
    layers = {}
    for line in hacking.read_text(encoding="utf-8").splitlines():
        match = TABLE_ROW.match(line)
        if match:
            uses = match.group(2).strip()
            layers[match.group(1)] = set() if uses in ("—", "-", "") else {
                name.strip().strip("`") for name in uses.split(",")}
    return layers


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    layers = read_layers(root / "HACKING.md")
    if not layers:
        print("check_layers: no layer table in HACKING.md", file=sys.stderr)
        return 2
    problems = []
    for layer in sorted(layers):
        unknown = layers[layer] - set(layers)
        if unknown:
            problems.append(f"HACKING.md: src/{layer} uses unknown layers {sorted(unknown)}")
    on_disk = {p.name for p in (root / "src").iterdir() if p.is_dir()}
    for missing in sorted(on_disk - set(layers)):
        problems.append(f"src/{missing}: a folder the layer table of HACKING.md does not name")
    for layer, allowed in sorted(layers.items()):
        folder = root / "src" / layer
        if not folder.is_dir():
            problems.append(f"HACKING.md: src/{layer} is not a folder")
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                where = f"{path.relative_to(root)}:{number}"
                kind, name = match.groups()
                if kind == "<":
                    if re.match(r"Q[A-Za-z]", name) and layer not in QT_LAYERS:
                        problems.append(f"{where}: src/{layer} includes Qt ({name})")
                    continue
                first = name.split("/")[0]
                if "/" in name and first in layers and first != layer and first not in allowed:
                    problems.append(f"{where}: src/{layer} includes {name} "
                                    f"(src/{layer} uses {', '.join(sorted(allowed)) or 'nothing'})")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"layers: {len(layers)} layers, every include within the table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
