#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a workbook with openpyxl and prints what the export tests compare, one JSON value a line:

  ["sheets", name, ...]
  ["cols", first, last, width, number_format, bold]   runs of equal columns
  ["cell", "A1", data_type, number_format, bold, value]   every cell the file holds, row by row

Widths are rounded to two places and read back with Excel's padding: 30 as 30.71, 15 as 15.71,
the default 8.43 as 9.14.
Exit status 2 when the workbook cannot be opened.
"""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def line(*items):
    print(json.dumps(list(items), ensure_ascii=False, separators=(",", ":")))


def column_runs(sheet):
    per_column = {}
    for dimension in sheet.column_dimensions.values():
        width = round(dimension.width, 2)
        style = (width, dimension.number_format, bool(dimension.font.b))
        for index in range(dimension.min, dimension.max + 1):
            per_column[index] = style
    runs = []
    for index in sorted(per_column):
        if runs and runs[-1][1] == index - 1 and runs[-1][2] == per_column[index]:
            runs[-1][1] = index
        else:
            runs.append([index, index, per_column[index]])
    return runs


def main(path):
    try:
        book = openpyxl.load_workbook(path)
    except Exception as error:  # any reason a reader gives up is the finding
        print(f"cannot open {path}: {error}", file=sys.stderr)
        return 2
    line("sheets", *book.sheetnames)
    sheet = book.worksheets[0]
    for first, last, (width, number_format, bold) in column_runs(sheet):
        line("cols", first, last, width, number_format, bold)
    # Only the cells stored in the file: iterating a range would invent empty ones.
    for (row, col), cell in sorted(sheet._cells.items()):
        ref = f"{get_column_letter(col)}{row}"
        line("cell", ref, cell.data_type, cell.number_format, bool(cell.font.b), cell.value)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
