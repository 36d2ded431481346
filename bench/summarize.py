#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the benchmark figures and their ratios against the budget as one table.

    summarize.py [--chart-memory CHART_PAGE_KB] [--window-process WINDOW_PROCESS_JSON]
                 [--scenario SCENARIO_JSON] [--report REPORT_JSON] CALC_JSON [EXPORT_JSON]
                 [WINDOW_JSON] [PROCESS_JSON] [PROGRAM_KB MINIMAL_KB]

Any JSON may be "-" when its benchmark did not run. Times are the medians of the repetitions:
processor time for the calculation, wall-clock time for the writer (which waits for the disk),
the report, the window and the plan command's whole process.
"""
import json
import math
import sys


def medians(path, clock="real_time"):
    with open(path) as f:
        data = json.load(f)
    times = {}
    for b in data["benchmarks"]:
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") != "median":
                continue
        elif name in times:
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
        times[name.split("/min_time")[0]] = b[clock] * scale  # microseconds
    return data["context"], times


def median_counters(path, name):
    """The counters of the median repetition of one benchmark."""
    with open(path) as f:
        data = json.load(f)
    for b in data["benchmarks"]:
        if (b.get("run_name", b["name"]).split("/min_time")[0] == name
                and b.get("aggregate_name") == "median"):
            return b
    raise KeyError(name)


def mark(ratio, budget):
    return "ok" if ratio <= budget else "OVER"


def scenario_rows(path):
    """A sweep of 10 000 plans on all cores against the same runs on as many threads with no sweep
    around them (the budgeted row); for reference, both against one core's run time shared by the
    threads, which no busy machine reaches; and a goal seek over registrations 0..100 against 120
    runs."""
    _, cpu = medians(path, "cpu_time")
    _, real = medians(path)
    with open(path) as f:
        data = json.load(f)
    threads = next(b["threads"] for b in data["benchmarks"] if b["name"].startswith("Sweep10000"))
    run12 = cpu["OneRun/12/12/1"]
    sweep = next(v for k, v in real.items() if k.startswith("Sweep10000"))
    bare = next(v for k, v in real.items() if k.startswith("SweepFloor10000"))
    share = 10000 * run12 / threads
    seek, run3 = cpu["GoalSeek/registrations"], cpu["OneRun/3/12/0"]
    return [
        (f"sweep 10 000 plans ÷ the same runs on the same {threads:.0f} threads",
         f"{sweep / 1e3:9.1f} ms", f"{bare / 1e3:9.1f} ms", sweep / bare, 1.5),
        (f"sweep ÷ (one core's runs ÷ {threads:.0f}), for reference", f"{sweep / 1e3:9.1f} ms",
         f"{share / 1e3:9.1f} ms", sweep / share, None),
        (f"the same runs ÷ (one core's runs ÷ {threads:.0f}): busy cores", f"{bare / 1e3:9.1f} ms",
         f"{share / 1e3:9.1f} ms", bare / share, None),
        ("goal seek, registrations 0..100", f"{seek / 1e3:9.2f} ms", f"{120 * run3 / 1e3:9.2f} ms",
         seek / (120 * run3), 1.0),
    ]


def main(args):
    extra = []
    chart_kb = None
    if args[:1] == ["--chart-memory"]:
        chart_kb = int(args[1])
        args = args[2:]
    window_process = None
    if args[:1] == ["--window-process"]:
        _, window_process = medians(args[1])
        window_turns = median_counters(args[1], "WindowProcessInTurnWithFloor")
        args = args[2:]
    if args[:1] == ["--scenario"]:
        extra = scenario_rows(args[1])
        args = args[2:]
    report_json = "-"
    if args[:1] == ["--report"]:
        report_json = args[1]
        args = args[2:]
    # The run is computation alone: its processor time is what a busy machine disturbs least.
    context, calc = medians(args[0], "cpu_time")
    rows = []
    shapes = (("3/12/0", "depth 3, 12 months"), ("12/12/1", "depth 12, 12 months, New"),
              ("3/1/0", "depth 3, 1 month"))
    for shape, label in shapes:
        run, floor = calc[f"Run/{shape}"], calc[f"RunFloor/{shape}"]
        rows.append((f"run, {label}", f"{run:9.1f} us", f"{floor:9.1f} us", run / floor, 2.0))
    # What recording the explanations costs: the run with a recorder attached beside the run.
    for shape, label in shapes:
        explained, run = calc[f"RunExplained/{shape}"], calc[f"Run/{shape}"]
        rows.append((f"run explained / run, {label}", f"{explained:9.1f} us", f"{run:9.1f} us",
                     explained / run, 40.0))
    # The second floor: figures formatted by a plain integer-cents formatter.
    for shape, label in shapes:
        run, floor = calc[f"Run/{shape}"], calc[f"RunCentsFloor/{shape}"]
        rows.append((f"run / cents floor, {label}", f"{run:9.1f} us", f"{floor:9.1f} us",
                     run / floor, 4.0))

    if len(args) > 1 and args[1] != "-":
        # The writer and its floor timed in turn, one workbook of each at a time, so that
        # both meet the disk in the same state; the two benchmarks alone for reference.
        turns = median_counters(args[1], "WriterInTurnWithFloor")
        w, f = turns["writer_ms"], turns["floor_ms"]
        rows.append(("workbook writer, largest table (in turn)", f"{w:9.2f} ms", f"{f:9.2f} ms",
                     w / f, 1.3))
        _, export = medians(args[1])
        w, f = export["Writer"], export["WriterFloor"]
        rows.append(("workbook writer alone, for reference", f"{w / 1e3:9.2f} ms",
                     f"{f / 1e3:9.2f} ms", w / f, None))
    if report_json != "-":
        _, report = medians(report_json)
        r, f = report["Report"], report["ReportFloor"]
        rows.append(("PDF report, largest table", f"{r / 1e3:9.2f} ms", f"{f / 1e3:9.2f} ms",
                     r / f, 2.0))
    if len(args) > 2 and args[2] != "-":
        _, window = medians(args[2])
        w, f = window["Window"], window["WindowFloor"]
        rows.append(("window to first frame", f"{w / 1e3:9.2f} ms", f"{f / 1e3:9.2f} ms", w / f,
                     1.5))
        if "ChartRedraw" in window:
            c, f = window["ChartRedraw"], window["ChartRedrawFloor"]
            rows.append(("run with the chart showing", f"{c / 1e3:9.2f} ms", f"{f / 1e3:9.2f} ms",
                         c / f, 2.0))
    if len(args) > 3 and args[3] != "-":
        _, process = medians(args[3])
        p, f = process["PlanProcess"], process["PlanProcessFloor"]
        rows.append(("plan command --depth 12 --new tsv", f"{p / 1e3:9.2f} ms", f"{f / 1e3:9.2f} ms",
                     p / f, 3.0))
    if len(args) > 5:
        program, minimal = int(args[4]), int(args[5])
        rows.append(("peak resident memory", f"{program / 1024:9.1f} MB",
                     f"{minimal / 1024:9.1f} MB", program / minimal, 1.3))
        if chart_kb is not None:
            rows.append(("peak memory, chart page shown", f"{chart_kb / 1024:9.1f} MB",
                         f"{minimal / 1024:9.1f} MB", chart_kb / minimal, 1.2))
    if window_process is not None:
        # The window and its floor started in turn, one process of each at a time, so that
        # both meet the machine in the same state; the two benchmarks alone for reference.
        w, f = window_turns["window_ms"], window_turns["floor_ms"]
        rows.append(("window's first frame, whole process (in turn)", f"{w:9.2f} ms",
                     f"{f:9.2f} ms", w / f, 1.5))
        w, f = window_process["WindowProcess"], window_process["WindowProcessFloor"]
        rows.append(("window's first frame alone, for reference", f"{w / 1e3:9.2f} ms",
                     f"{f / 1e3:9.2f} ms", w / f, None))

    rows += extra
    width = max(44, *(len(row[0]) for row in rows))
    print(f"{'measure':{width}} {'program':>12} {'floor':>12} {'ratio':>6}  budget")
    for name, value, floor, ratio, budget in rows:
        verdict = "for reference" if budget is None else f"<= {budget:<4} {mark(ratio, budget)}"
        print(f"{name:{width}} {value:>12} {floor:>12} {ratio:6.2f}  {verdict}")

    print()
    print("for reference, the final texts copied into a table of the same shape, nothing formatted:")
    print("  " + ", ".join(f"{label} {calc[f'RunCopyFloor/{shape}']:.1f} us" for shape, label in shapes))

    # Growth: every depth and month count, NewMode off.
    print()
    print("run time in us by depth (rows) and month count (columns), New off")
    print("depth " + "".join(f"{m:>7}" for m in range(1, 13)) + "   exponent")
    slopes = []
    for depth in range(3, 13):
        times = [calc[f"Growth/{depth}/{m}"] for m in range(1, 13)]
        xs = [math.log(m) for m in range(1, 13)]
        ys = [math.log(t) for t in times]
        mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
        slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
        slopes.append(slope)
        print(f"{depth:5} " + "".join(f"{t:7.1f}" for t in times) + f"   {slope:8.2f}")
    print(f"growth exponent in months (least squares of log time on log months, 1..12): "
          f"{min(slopes):.2f} to {max(slopes):.2f}, mean {sum(slopes) / len(slopes):.2f}")
    print()
    print(f"host: {context.get('num_cpus')} CPUs at {context.get('mhz_per_cpu')} MHz, "
          f"load average {' '.join(f'{x:.1f}' for x in context.get('load_avg', []))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
