// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rule for every file path the window and the report hand to the core (plan files, the
// plan compared with, the workbook, the report and the chart's images): UTF-8, as the core's
// readers and writers take paths on every system.
// QFile::encodeName would give the locale's 8-bit encoding, on Windows its ANSI code page, in
// which a Cyrillic name of a folder or file is lost.

#include <QString>
#include <string>

namespace miretan {

std::string CorePath(const QString& path);

}  // namespace miretan
