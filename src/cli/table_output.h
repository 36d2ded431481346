#pragma once
// The visible cells of a table as text: tab-separated, RFC 4180 CSV, or aligned columns.

#include <string>

#include "model/cell_table.h"

namespace miretan {

std::string FormatTsv(const CellTable& table);
std::string FormatCsv(const CellTable& table);
// Columns padded to their widest text counted in characters (the labels are Cyrillic): the
// label column left-aligned, the month columns right-aligned.
std::string FormatAligned(const CellTable& table);

}  // namespace miretan
