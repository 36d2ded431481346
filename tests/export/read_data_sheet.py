#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the sheet "Данные" of a workbook with openpyxl, one JSON value a line:

  ["cell", row, col, data_type, number_format, value]      every stored cell (row, col from 0)
  ["chart", kind, grouping, anchor_row, anchor_col, title]  each chart under the table
  ["series", name_ref, categories_ref, values_ref]         each series of the chart before it

Exit status 2 when the workbook cannot be opened or has no such sheet.
"""
import json
import sys

import openpyxl


def line(*items):
    print(json.dumps(list(items), ensure_ascii=False, separators=(",", ":")))


def ref(data):
    if data is None:
        return None
    source = data.numRef or data.strRef
    return source.f if source is not None else None


def title(chart):
    try:
        return "".join(run.t for p in chart.title.tx.rich.p for run in (p.r or []))
    except AttributeError:
        return None


def main(path):
    try:
        sheet = openpyxl.load_workbook(path)["Данные"]
    except Exception as error:  # any reason a reader gives up is the finding
        print(f"cannot open {path}: {error}", file=sys.stderr)
        return 2
    for (row, col), cell in sorted(sheet._cells.items()):
        line("cell", row - 1, col - 1, cell.data_type, cell.number_format, cell.value)
    for chart in sheet._charts:
        anchor = chart.anchor._from
        line("chart", chart.tagname, getattr(chart, "grouping", None), anchor.row, anchor.col,
             title(chart))
        for series in chart.series:
            line("series", series.tx.strRef.f, ref(series.cat), ref(series.val))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
