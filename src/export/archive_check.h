// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks a written workbook before it may replace anything: libxlsxwriter can report success
// for a file a reader cannot open (empty or cut-off parts when its part folder is full).
//
// The check reads the zip's end record and central directory, inflates every entry and compares
// its size and CRC with the directory, requires the parts a workbook cannot open without and
// requires every XML part to end with its root element's closing tag.

#include <optional>
#include <span>
#include <string>

#include "platform/words.h"

namespace miretan::exporting {

// Nothing for a complete workbook, otherwise what is wrong with it (for the message).
std::optional<Words> WorkbookProblem(std::span<const unsigned char> bytes);
// The same as Russian text, empty for a complete workbook.
std::string FindWorkbookProblem(std::span<const unsigned char> bytes);

}  // namespace miretan::exporting
