// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The visible cells of a table as text: tab-separated, RFC 4180 CSV, or aligned columns. Every
// format is valid UTF-8 (a byte that is not becomes U+FFFD in TSV and CSV, \xNN in the aligned
// table) and keeps one table row on one line: TSV writes a cell's backslash, TAB, line feed and
// carriage return as \\, \t, \n and \r; CSV quotes the field; the aligned table escapes
// control characters as error messages do (model/quoted_text.h).

#include <string>

#include "model/cell_table.h"

namespace miretan {

std::string FormatTsv(const CellTable& table);
std::string FormatCsv(const CellTable& table);
// Columns padded to their widest text counted in characters (the labels are Cyrillic): the
// label column left-aligned, the month columns right-aligned.
std::string FormatAligned(const CellTable& table);

}  // namespace miretan
