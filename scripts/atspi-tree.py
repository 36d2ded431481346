#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the window's accessible tree as a screen reader sees it over AT-SPI and checks
the calculation button and the plan grid's cells. Run through scripts/atspi-check.sh."""
import re
import sys
import time

import pyatspi
from gi.repository import GLib


def find_app(name, wait_s):
    deadline = time.monotonic() + wait_s
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    return None


def walk(node, depth, out, limit):
    if node is None or len(out) >= limit:
        return
    out.append((depth, node))
    for child in node:
        walk(child, depth + 1, out, limit)


def walk_all(app):
    nodes = []
    walk(app, 0, nodes, 5000)
    return nodes


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "miretan", 30)
    if app is None:
        print("the window did not appear on the accessibility bus")
        return 1
    nodes = []
    walk(app, 0, nodes, 5000)
    failures = []
    button = None
    cells = []
    for depth, node in nodes:
        role = node.getRoleName()
        if role in ("table cell",):
            cells.append(node)
            continue
        print("%s%s: %r %r" % ("  " * depth, role, node.name, node.description))
        if role == "push button" and node.name in ("Расчитать МП", "Calculate plan"):
            button = node
    print("table cells: %d" % len(cells))
    if button is None:
        failures.append("no push button named «Расчитать МП»")
    else:
        actions = button.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        print("calculation button actions: %s" % names)
        if "Press" not in names:
            failures.append("the calculation button cannot be pressed")
        else:
            # Pressed as a screen reader user presses it; the grid then holds the plan.
            actions.doAction(names.index("Press"))
    month = re.compile(r", (\d+-й месяц|month \d+): \S")
    deadline = time.monotonic() + 30
    while True:
        try:
            cells = [n.name for _, n in walk_all(app) if n.getRoleName() == "table cell"]
        except GLib.GError:  # the grid is being refilled: its old cells are gone
            cells = []
        read = [text for text in cells if month.search(text)]
        if read or time.monotonic() > deadline:
            break
        time.sleep(0.5)
    print("plan cells read with their row label and month: %d of %d" % (len(read), len(cells)))
    for text in read[:3] + read[-3:]:
        print("  cell: %r" % text)
    if not read:
        failures.append("no grid cell reads with its row label and month")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
