#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The plan command's explanations, recomputed by the reference model's arithmetic.

Runs `miretan-plan ... --explain all --format json` on the reference comparison's
random settings and checks every explanation: its tree, evaluated bottom-up with
plan_model's exact arithmetic rounded to the x87 format after each operation
(integers added and multiplied as 32-bit integers), written as its "format"
says, gives exactly the cell's text; every leaf with an address holds exactly
that cell's text; every empty cell says why; every cell of every month column
is explained once (a stopped run: every cell it wrote), and a stopped run names
the settings cell it could not read with that cell's text.

    explain_check.py [BINARY] [--runner PROGRAM] [--seed N] [--cases N]

Ends with the line 'N passed, M failed'; exits 1 when anything failed.
"""

import argparse
import json
import os
import random
import shlex
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import diff_plan as dp  # noqa: E402
import plan_model as pm  # noqa: E402


def evaluate(node):
    """(is_integer, value) of a tree; raises pm.PlanError as the run would."""
    if "op" in node:
        a = evaluate(node["args"][0])
        b = evaluate(node["args"][1])
        op = node["op"]
        if a[0] and b[0] and op != "div":
            return True, (pm.iadd(a[1], b[1]) if op == "add" else
                          pm.check32(a[1] - b[1]) if op == "sub" else pm.imul(a[1], b[1]))
        x = pm.to_ext(a[1]) if a[0] else a[1]
        y = pm.to_ext(b[1]) if b[0] else b[1]
        f = {"add": pm.fadd, "sub": pm.fsub, "mul": pm.fmul, "div": pm.fdiv}[op]
        return False, f(x, y)
    if node["as"] == "integer":
        return True, pm.parse_integer(node["text"])
    return False, pm.parse_decimal(node["text"])


def written(fmt, value):
    is_integer, v = value
    if fmt == "integer":
        return pm.format_integer(v) if is_integer else "(not an integer)"
    return pm.format_decimal(pm.to_ext(v) if is_integer else v)


def leaves(node):
    if "op" in node:
        for arg in node["args"]:
            yield from leaves(arg)
    else:
        yield node


def address_text(address, document, settings, case):
    table = address["table"]
    if table == "plan":
        for row in document["rows"]:
            if row["label"] == address["row"]:
                return row["cells"][address["month"] - 1]
        return None
    if table == "input":
        return case.motivation if address["name"] == "motivation" else None
    return settings.table(table).get(address["col"], address["row"])


def check(binary, case):
    """The list of faults found in one case."""
    args = [a for a in case.args()]
    args[args.index("--format") + 1] = "json"
    args += ["--explain", "all"]
    run = subprocess.run(dp.RUNNER + [binary] + args, capture_output=True)
    if dp.RUNNER and not run.stdout:
        # Under wine a loaded machine has once given a program's output as nothing at all; the
        # same command then printed its plan. Once more, so that only a repeated fault counts.
        run = subprocess.run(dp.RUNNER + [binary] + args, capture_output=True)
    if run.returncode not in (0, 1):
        return ["exit %d: %s" % (run.returncode, run.stderr.decode(errors="replace"))]
    try:
        document = json.loads(run.stdout)
    except ValueError as error:
        return ["exit %d, no JSON (%s): %s" % (run.returncode, error,
                                               run.stderr.decode(errors="replace"))]
    settings = pm.Settings()
    for name, c, r, text in case.cells:
        settings.table(name).set(c, r, text)
    faults = []
    seen = set()
    for e in document["explanations"]:
        where = "%s, month %d" % (e["row"], e["month"])
        if (e["row"], e["month"]) in seen:
            faults.append(where + ": explained twice")
        seen.add((e["row"], e["month"]))
        if e["value"] is None:
            if e["text"] != "" or not e["empty_because"]:
                faults.append(where + ": empty without a reason, or a text without a tree")
            continue
        for leaf in leaves(e["value"]):
            if leaf["from"] is not None and address_text(leaf["from"], document, settings,
                                                         case) != leaf["text"]:
                faults.append(where + ": the leaf %r is not the text at %r" %
                              (leaf["text"], leaf["from"]))
        if e["format"] == "text":
            if e["value"].get("text") != e["text"]:
                faults.append(where + ": a copy of another text")
            continue
        try:
            got = written(e["format"], evaluate(e["value"]))
        except pm.PlanError as error:
            got = "(stops: %s)" % error
        if got != e["text"]:
            faults.append(where + ": the tree gives %r, the cell holds %r" % (got, e["text"]))
    for row in document["rows"][1:]:
        for month, text in enumerate(row["cells"], 1):
            if (row["label"], month) not in seen and (document["completed"] or text != ""):
                faults.append("%s, month %d: not explained" % (row["label"], month))
    if not document["completed"]:
        stopped = document.get("stopped")
        if stopped is None:
            faults.append("a stopped run without \"stopped\"")
        elif stopped["cell"] is not None:
            cell = stopped["cell"]
            if address_text(cell, document, settings, case) != cell["text"]:
                faults.append("the stop names %r, which does not hold that text" % cell)
        elif stopped["value"] is None:
            faults.append("a stop with neither a cell nor an operation")
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("binary", nargs="?", default=dp.DEFAULT_BINARY)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--cases", type=int, default=200)
    ap.add_argument("--runner", default="")
    options = ap.parse_args()
    dp.RUNNER[:] = shlex.split(options.runner)
    rng = random.Random(options.seed)
    passed = failed = 0
    while passed + failed < options.cases:
        case = dp.random_case(rng)
        if case.extra_args is not None:
            continue
        faults = check(options.binary, case)
        if faults:
            failed += 1
            print("FAIL miretan-plan %s --explain all --format json" %
                  " ".join(shlex.quote(a) for a in case.args()))
            for fault in faults[:5]:
                print("  " + fault)
            sys.stdout.flush()
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
