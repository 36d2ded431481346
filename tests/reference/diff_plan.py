#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Differential test of `miretan-plan --format tsv` against plan_model.py.

Runs the real command on many random settings (seeded, so a run can be
repeated exactly), compares stdout byte for byte, the exit code and, for a
stopped run, the last line of stderr with what the reference model gives.
Each mismatch is shrunk to a small reproducer command line and printed.

    diff_plan.py [BINARY] [--runner PROGRAM] [--seed N] [--cases N] [--jobs N] [--verbose]

--runner runs BINARY through PROGRAM (wine for a Windows build); the run fails
when BINARY cannot be started through it.

Ends with the line 'N passed, M failed'; exits 1 when anything failed.
"""

import argparse
import concurrent.futures
import os
import random
import shlex
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import plan_model as pm  # noqa: E402

DEFAULT_BINARY = "/work/main/build/src/cli/miretan-plan"
RUNNER = []  # what the binary runs through, e.g. ["wine"]
SHRINK_TRIALS = 150  # runs one shrink may take

# --------------------------------------------------------------------------
# Interesting texts

NEAR_BOUNDS = [
    "49,99", "50", "50,00", "50,01", "190", "190,00", "190,01", "195", "199,99", "200",
    "200,00", "599", "599,99", "600", "999", "999,99", "1000", "1899", "1899,99", "1900",
    "3299", "3299,99", "3300", "5999", "5999,00", "5999,50", "5999,99", "6000", "6000,00",
    "6000,01", "6000,50", "6001,50", "6000,005", "6000,495", "11999,99", "12000",
    "12000,00", "12000,01", "10000000000", "10000000000,01", "9999999999,99",
]
DECIMALS = [
    "0", "0,00", "-0", "1", "2", "24,00", "25", "60,00", "60", "6", "5,99", "6,00", "6,0",
    "6,01", "21", "19", "14", "12,5", "12,50", "10", "4", "0,5", "0,125", "0,005",
    "0,015", "0,004", "0,006", "-0,004", "-0,006", "2,675", "1,005", "100", "-60",
    "-1", "-24", "1E3", "1e3", "1E", "1E+", "1E-", "5,", ",5", "-,5", ",", "+,", " 24 ",
    "  60,00  ", "1E15", "1E14", "1E13", "9,99999999999999E14", "999999999999999,99",
    "99999999999999,995", "9999999999999,995", "1234567,891", "1,5E20", "1E300",
    "1E4930", "-1E4930", "1E4931", "1E4932", "1,18973E4932", "1,2E4932", "1E4933",
    "1E-20", "1E-4950", "1E-5000", "0E99999", "1E-3", "3,3333333333333333333",
    "0,1", "0,3", "0,7", "1,1", "4294967296", "2147483647", "2147483648",
    "9223372036854775807", "9223372036854775808", "1E19",
]
MALFORMED = [
    "", " ", "   ", "-", "+", "abc", "24.00", "1.5", "1 000", "2 4", "$10", "0x10", "x",
    "E5", "e", "1,2,3", "--1", "+-1", "1E5,5", "1EE5", "\t2", "2\t", "１", "5%", "1e1e",
    "1-2", "Infinity", "NaN", "inf",
    # quoted escaped and shortened in the message; the TSV row stays one line
    "2\n3", "\x7f1", "a\\b", "1\r", "\u20281", "x" * 130,
]
INTEGERS = [
    "0", "1", "2", "3", "4", "5", "6", "7", "2", "2", "3", "-1", "-2", "-3", "+2", " 2",
    "02", "$2", "$3", "x2", "X3", "0x2", "0X3", "$0", "$FFFFFFFF", "$80000000",
    "$7FFFFFFF", "-$80000000", "-$2", "$000000002", "$100000000", "0x", "$", "2 ", "2,0",
    "2,5", "", "10", "100", "1000", "46341", "65536", "2147483647", "-2147483648",
    "2147483648", "a", "2e0", "1E1", "-0",
]
MOTIVATIONS = [
    "28,6", "28,6", "28,6", "28,65", "0", "100", "-5", "", "28.6", "1E4930", "abc",
    " 28,6", "28,6 ", ",", "1E", "12,345", "50", "1E-4950", "0,005", "-0",
]


def rand_decimal(rng):
    r = rng.random()
    if r < 0.35:
        return rng.choice(DECIMALS)
    if r < 0.6:
        return rng.choice(NEAR_BOUNDS)
    if r < 0.7:
        return rng.choice(MALFORMED)
    if r < 0.85:
        # a random two-decimal number
        v = rng.randint(0, 20000)
        return "%d,%02d" % (v, rng.randint(0, 99))
    v = rng.randint(-500, 20000)
    return str(v)


def exact_text(x):
    """The exact decimal text (decimal comma) of a rational whose denominator
    is a power of two or ten."""
    neg = x < 0
    x = -x if neg else x
    digits = 0
    while (x * 10 ** digits).denominator != 1:
        digits += 1
    n = int(x * 10 ** digits)
    s = str(n).rjust(digits + 1, "0")
    text = s[:len(s) - digits] + ("," + s[len(s) - digits:] if digits else "")
    return ("-" if neg else "") + text


def sub_ulp_variants(text):
    """Texts whose values lie within an ulp of the extended value of text:
    exactly half an ulp away (a tie, which goes to the even neighbour), just
    past the tie, and far inside it."""
    try:
        v = pm.parse_decimal(text)
    except pm.PlanError:
        return []
    if v <= 0:
        return []
    e = pm._floor_log2(v.numerator, v.denominator)
    half = pm.Fraction(1, 2) ** (63 - e + 1)
    tiny = pm.Fraction(1, 10 ** 60)
    out = []
    for delta in (half, -half / 2 if v == 2 ** e else -half, half + tiny, -half - tiny,
                  pm.Fraction(1, 10 ** 25), -pm.Fraction(1, 10 ** 25)):
        out.append(exact_text(v + delta))
    return out


def rand_range(rng, values=()):
    r = rng.random()
    pool = list(values) + NEAR_BOUNDS + ["0", "5", "6", "10", "21", "100"]
    if r < 0.55:
        lo, hi = rng.choice(pool), rng.choice(pool)
        return "%s-%s" % (lo, hi)
    if r < 0.65:
        return rng.choice(pool)                   # not a range
    if r < 0.75:
        return rng.choice(["", "-", "-5", "5-", "5-x", "x-5", " 50 - 190 ", "50 -190",
                           "50--3", "0-1E4930", "1E4930-1E4931", "6000-", "-6000",
                           "50-190-200", "200-50", "0-0", "6000-10000000000 "])
    if r < 0.9 and values:
        # bounds a hair's breadth from a turnover the run will look up
        t = rng.choice(list(values))
        variants = sub_ulp_variants(t) or [t]
        lo, hi = rng.choice(variants), rng.choice(variants + [t, "10000000000"])
        if rng.random() < 0.5:
            return "%s-%s" % (lo, rng.choice(["10000000000", hi]))
        return "%s-%s" % (rng.choice(["0", "50", lo]), hi)
    lo = rng.choice(pool)
    return "%s-%s" % (lo, rand_decimal(rng))


def rand_percent(rng):
    return rng.choice(["21", "19", "14", "12,5", "10", "6", "4", "0", "6,0", "5,99", "6,01",
                       "12,6", "20", "22", "19,5", "100", "-3", "", "abc", "1E4930", "21.0",
                       "1E-4950", " 21 ", "6,"])


def rand_key(rng):
    if rng.random() < 0.2:
        p = rng.choice(["6", "10", "12,5", "14", "19", "21"])
        v = rng.choice(sub_ulp_variants(p))
        return rng.choice([v, v + "-21", "0-" + v, v + "-" + v])
    return rng.choice(["6", "10-12,5", "14", "19-21", "6,0", "21", "4", "0-100", "", "x",
                       "14-", "-14", "10", "12,5", "0", "0-0", "19-21,00", "6-6", "4-6",
                       "21-19", " 6 ", "6.0", "1E4930", "0-1E4930"])


def rand_premium_value(rng):
    return rng.choice(["0", "2", "3", "4", "-1", "", "2,5", "1E4930", "abc", "0,00",
                       "0,001", "100", "1E-4950", "-0"])


def rand_leader_value(rng):
    return rng.choice(["", "6,0", "4,0", "0", "7,5", "1E4930", "x", "-5", "100", "0,01",
                       "1E15", "6.0"])


def base_edits(rng):
    """Edits of the base values (R, S, T), sometimes aimed so that the first
    personal-group turnovers land on a range bound."""
    edits = []
    r = rng.random()
    if r < 0.25:
        # R 0 or 1 and T chosen so that PGT(1) = T + R*S lands on a bound
        R = rng.choice([0, 1, 1, 2])
        S = rng.choice(["24,00", "0", "10", "1"])
        bound = rng.choice(NEAR_BOUNDS)
        Sv = pm.parse_decimal(S)
        Bv = pm.parse_decimal(bound)
        T = Bv - R * Sv
        T_text = pm.format_decimal(T) if T >= 0 else bound
        edits += [("base", 1, 0, str(R)), ("base", 1, 1, S), ("base", 1, 2, T_text)]
        return edits
    if r < 0.55:
        edits.append(("base", 1, 0, rng.choice(INTEGERS)))
    elif r < 0.7:
        edits.append(("base", 1, 0, str(rng.randint(0, 7))))
    if rng.random() < 0.4:
        edits.append(("base", 1, 1, rand_decimal(rng)))
    if rng.random() < 0.4:
        edits.append(("base", 1, 2, rand_decimal(rng)))
    return edits


def other_edits(rng, pgt_texts):
    edits = []
    n = rng.choice([0, 0, 1, 1, 2, 3, 4, 6])
    for _ in range(n):
        kind = rng.random()
        if kind < 0.3:
            edits.append(("discount", 1, rng.randint(1, 7), rand_range(rng, pgt_texts)))
        elif kind < 0.45:
            edits.append(("discount", 2, rng.randint(1, 7), rand_percent(rng)))
        elif kind < 0.6:
            edits.append(("premium", 1, rng.randint(1, 4), rand_key(rng)))
        elif kind < 0.72:
            edits.append(("premium", rng.randint(2, 4), rng.randint(1, 4),
                          rand_premium_value(rng)))
        elif kind < 0.87:
            # mostly the cells a run reads: shallow rows, small first-line counts
            col = rng.choice([1, 2, 2, 3, 4, 4, 6, 8, 20, rng.randint(1, 20)])
            row = rng.choice([1, 1, 2, 2, 3, 4, 5, 6, rng.randint(1, 12)])
            edits.append(("leader", col, row, rand_leader_value(rng)))
        elif kind < 0.93:
            # cells that are never read
            t = rng.choice([("extra", rng.randint(0, 1), rng.randint(0, 3)),
                            ("base", 0, rng.randint(0, 2)),
                            ("discount", rng.randint(0, 2), 0),
                            ("discount", 0, rng.randint(1, 7)),
                            ("premium", rng.choice([0, 5]), rng.randint(0, 4)),
                            ("leader", 0, rng.randint(0, 12)),
                            ("leader", rng.randint(1, 20), 0)])
            edits.append(t + (rng.choice(MALFORMED + ["x=y", "a:b", ""]),))
        else:
            edits.append(("base", 1, rng.randint(0, 2), rng.choice(INTEGERS + DECIMALS)))
    return edits


class Case:
    def __init__(self, depth, months, new, motivation, cells, extra_args=None):
        self.depth = depth
        self.months = months
        self.new = new
        self.motivation = motivation
        self.cells = list(cells)
        self.extra_args = extra_args   # a bad command line: list of raw args

    def args(self):
        if self.extra_args is not None:
            return list(self.extra_args)
        a = ["--format", "tsv"]
        if self.depth != 3:
            a += ["--depth", str(self.depth)]
        if self.months != 12:
            a += ["--months", str(self.months)]
        if self.new:
            a.append("--new")
        if self.motivation != "28,6":
            a += ["--motivation", self.motivation]
        for t, c, r, text in self.cells:
            a += ["--cell", "%s:%d:%d=%s" % (t, c, r, text)]
        return a


BAD_COMMAND_LINES = [
    ["--format", "tsv", "--cell", "leader:21:0=1"],
    ["--format", "tsv", "--cell", "base:2:0=1"],
    ["--format", "tsv", "--cell", "base:1:3=1"],
    ["--format", "tsv", "--cell", "discount:3:1=1"],
    ["--format", "tsv", "--cell", "discount:1:8=1"],
    ["--format", "tsv", "--cell", "premium:6:1=1"],
    ["--format", "tsv", "--cell", "premium:1:5=1"],
    ["--format", "tsv", "--cell", "leader:1:13=1"],
    ["--format", "tsv", "--cell", "extra:2:0=1"],
    ["--format", "tsv", "--cell", "base:-1:0=1"],
    ["--format", "tsv", "--cell", "nosuch:1:0=1"],
    ["--format", "tsv", "--cell", "base:1:0"],
    ["--format", "tsv", "--depth", "2"],
    ["--format", "tsv", "--depth", "13"],
    ["--format", "tsv", "--months", "0"],
    ["--format", "tsv", "--months", "13"],
    ["--format", "tsv", "--depth", "x"],
    ["--format", "tsv", "--bogus"],
]


def rand_numeric_text(rng):
    """A random decimal text: many digits, any comma position, exponents of
    every size, now and then blanks or a malformed tail."""
    sign = rng.choice(["", "", "", "-", "+"])
    nd = rng.choice([1, 2, 3, 5, 8, 15, 17, 18, 19, 20, 21, 25, 40])
    digits = "".join(rng.choice("0123456789") for _ in range(nd))
    if rng.random() < 0.3:
        digits = digits[0] + "9" * (nd - 1) if rng.random() < 0.5 else "1" + "0" * (nd - 1)
    if rng.random() < 0.15:
        digits = digits[:-1] + "5"
    text = digits
    if rng.random() < 0.6:
        k = rng.randint(0, nd)
        text = digits[:k] + "," + digits[k:]
    if rng.random() < 0.4:
        e = rng.choice([rng.randint(-30, 30), rng.randint(-4970, -4900),
                        rng.randint(4900, 4935), rng.randint(-20, 20)])
        text += rng.choice(["E", "e"]) + ("+" if e >= 0 and rng.random() < 0.3 else "") + str(e)
    text = sign + text
    if rng.random() < 0.1:
        text = " " * rng.randint(1, 2) + text + " " * rng.randint(0, 2)
    return text


def numeric_probe_case(rng):
    """One month with R = 0: the personal-group turnover is T itself and the
    expenses are -T, so the numeric text of T is seen directly; or R itself
    through the line counts of month 2."""
    if rng.random() < 0.75:
        return Case(3, 1, False, "28,6",
                    [("base", 1, 0, "0"), ("base", 1, 2, rand_numeric_text(rng))])
    r = rng.random()
    if r < 0.5:
        text = rng.choice(INTEGERS)
    else:
        text = rng.choice(["", "-", "+"]) + rng.choice(["", "$", "x", "X", "0x", "0X"]) + \
            "".join(rng.choice("0123456789abcdefABCDEF" if r < 0.8 else "0123456789")
                    for _ in range(rng.randint(0, 11)))
    return Case(3, 2, False, "28,6", [("base", 1, 0, text)])


def random_case(rng):
    if rng.random() < 0.02:
        return Case(3, 12, False, "28,6", [], extra_args=rng.choice(BAD_COMMAND_LINES))
    if rng.random() < 0.15:
        return numeric_probe_case(rng)
    depth = rng.randint(3, 12)
    months = rng.choice([rng.randint(1, 12), 12, 12, rng.randint(6, 12)])
    new = rng.random() < 0.5
    motivation = rng.choice(MOTIVATIONS) if rng.random() < 0.3 else "28,6"
    cells = base_edits(rng)
    # the personal-group turnovers of these base values, as bounds for ranges
    probe = pm.run_plan(depth, months, new, "28,6", cells)
    pgts = [probe.table.get(c, depth + 6) for c in range(1, months + 1)]
    pgts = [t for t in pgts if t]
    near = []
    for t in pgts:
        try:
            v = pm.parse_decimal(t)
        except pm.PlanError:
            continue
        for dv in (-1, 0, 1):
            near.append(pm.format_decimal(v + pm.Fraction(dv, 100)))
    cells += other_edits(rng, near)
    rng.shuffle(cells)
    return Case(depth, months, new, motivation, cells)


# --------------------------------------------------------------------------
# Expected and actual results


def expected(case):
    """(stdout, exit code, last stderr line or None)."""
    if case.extra_args is not None:
        return ("", 2, None)
    p = pm.run_plan(case.depth, case.months, case.new, case.motivation, case.cells)
    if p.error is None:
        return (p.tsv(), 0, None)
    return (p.tsv(), 1, pm.error_box_text(p.error))


def actual(binary, case):
    try:
        r = subprocess.run(RUNNER + [binary] + case.args(), capture_output=True, timeout=30)
    except subprocess.TimeoutExpired:
        return ("<timeout>", -1, None)
    out = r.stdout.decode("utf-8", errors="replace")
    err = r.stderr.decode("utf-8", errors="replace")
    lines = err.rstrip("\n").split("\n") if err else []
    if r.returncode == 2:
        return (out, 2, None)
    last = lines[-1] if lines else None
    if r.returncode == 0:
        last = None if not err else ("<stderr on success> " + err)
    return (out, r.returncode, last)


def outcome_mismatch(binary, case):
    """None when the command agrees with the model, else a description."""
    exp = expected(case)
    act = actual(binary, case)
    if exp == act:
        return None
    return describe(exp, act)


def describe(exp, act):
    parts = []
    if exp[1] != act[1]:
        parts.append("exit code: expected %d, got %d" % (exp[1], act[1]))
    if exp[2] != act[2]:
        parts.append("message: expected %r, got %r" % (exp[2], act[2]))
    if exp[0] != act[0]:
        el = exp[0].split("\n")
        al = act[0].split("\n")
        for i in range(max(len(el), len(al))):
            a = el[i] if i < len(el) else "<none>"
            b = al[i] if i < len(al) else "<none>"
            if a != b:
                parts.append("stdout line %d:\n      expected %r\n      got      %r" % (i, a, b))
                if len(parts) > 6:
                    break
    return "\n    ".join(parts)


class ShrinkBudget(Exception):
    """The shrink has run as many trials as it may."""


def shrink(binary, case, max_trials=SHRINK_TRIALS):
    """Greedy reduction: drops edits and options while the mismatch stays, for at most
    max_trials runs (a fault that fails every case must not keep the loop busy for long)."""
    if case.extra_args is not None:
        return case
    trials = [0]

    def fails(c):
        if trials[0] >= max_trials:
            raise ShrinkBudget()
        trials[0] += 1
        return outcome_mismatch(binary, c) is not None

    best = [case]  # the smallest failing case so far, kept when the budget ends the shrink
    try:
        _shrink_steps(best, fails)
    except ShrinkBudget:
        pass
    return best[0]


def _shrink_steps(best, fails):
    cur = best[0]
    changed = True
    while changed:
        best[0] = cur
        changed = False
        for i in range(len(cur.cells)):
            trial = Case(cur.depth, cur.months, cur.new, cur.motivation,
                         cur.cells[:i] + cur.cells[i + 1:])
            if fails(trial):
                cur, changed = trial, True
                break
        if changed:
            continue
        for trial in (Case(cur.depth, cur.months, False, cur.motivation, cur.cells),
                      Case(cur.depth, cur.months, cur.new, "28,6", cur.cells),
                      Case(3, cur.months, cur.new, cur.motivation, cur.cells),
                      Case(cur.depth, 12, cur.new, cur.motivation, cur.cells)):
            if trial.args() != cur.args() and fails(trial):
                cur, changed = trial, True
                break
        if changed:
            continue
        for m in range(1, cur.months):
            trial = Case(cur.depth, m, cur.new, cur.motivation, cur.cells)
            if fails(trial):
                cur, changed = trial, True
                break
    return cur


def check_case(binary, index, case):
    return (index, outcome_mismatch(binary, case))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("binary", nargs="?", default=DEFAULT_BINARY)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--cases", type=int, default=2000)
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--no-self-check", action="store_true",
                    help="skip the model's own worked examples")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--shrink", type=int, default=3,
                    help="failing cases shrunk to a small reproducer (the first ones found)")
    ap.add_argument("--max-failures", type=int, default=10,
                    help="stop after this many failing cases")
    ap.add_argument("--runner", default="", help="program to run BINARY through (wine)")
    opts = ap.parse_args()

    if not os.path.isfile(opts.binary) or (not opts.runner and not os.access(opts.binary, os.X_OK)):
        print("no executable at %s" % opts.binary, file=sys.stderr)
        return 2
    RUNNER[:] = shlex.split(opts.runner)
    # A runner that cannot start the program must not pass for agreement.
    started = subprocess.run(RUNNER + [opts.binary, "--version"], capture_output=True, timeout=120)
    if started.returncode != 0 or not started.stdout.startswith(b"miretan-plan "):
        print("%s does not start: exit %d, %r" % (shlex.join(RUNNER + [opts.binary]),
                                                  started.returncode, started.stderr[-500:]),
              file=sys.stderr)
        return 2

    passed = failed = 0
    if not opts.no_self_check:
        bad = pm.self_check()
        for b in bad:
            print("model worked example FAILED: %s" % b)
        failed += len(bad)

    rng = random.Random(opts.seed)
    cases = [random_case(rng) for _ in range(opts.cases)]
    seen = set()
    shrunk = 0
    # Each result is printed as it comes, and a run with a real fault stops early: it names its
    # first cases within seconds instead of shrinking every one of them before printing.
    with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
        futures = [pool.submit(check_case, opts.binary, i, c) for i, c in enumerate(cases)]
        for future in concurrent.futures.as_completed(futures):
            index, why = future.result()
            if why is None:
                passed += 1
                if opts.verbose:
                    print("ok   case %d: %s" % (index, shlex.join(cases[index].args())),
                          flush=True)
                continue
            failed += 1
            small = cases[index]
            if shrunk < opts.shrink:
                shrunk += 1
                small = shrink(opts.binary, small)
                why = outcome_mismatch(opts.binary, small) or why
            repro = shlex.join([opts.binary] + small.args())
            if repro in seen and not opts.verbose:
                continue
            seen.add(repro)
            print("FAIL case %d (seed %d)\n  %s\n    %s" % (index, opts.seed, repro, why),
                  flush=True)
            if failed >= opts.max_failures:
                for other in futures:
                    other.cancel()
                print("stopped after %d failing cases" % failed, flush=True)
                break
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
