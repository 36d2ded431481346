#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a workbook with openpyxl and prints its sheets' names, then each sheet's first column,
one line each, the texts joined by "|" (the window's language test compares them).
Exit status 2 when the workbook cannot be opened.
"""
import sys

import openpyxl


def main(path):
    try:
        book = openpyxl.load_workbook(path)
    except Exception as error:  # any reason a reader gives up is the finding
        print(f"cannot open {path}: {error}")
        return 2
    print("|".join(book.sheetnames))
    for sheet in book.worksheets:
        print("|".join(str(row[0].value) for row in sheet.iter_rows(max_col=1)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
