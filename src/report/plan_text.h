// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan's own texts (the plan table's row labels, the settings tables' headers) are data of
// the core and stay Russian there, in plan files and in the plan command's output. Everything
// that shows them (the grids, the chart, the report, the workbook's sheet «Данные») goes through
// this one lookup, so the data never changes with the language.
//
// A text's numbers are no part of its translation: "Колличество структур (4 л.)" is looked up as
// "Колличество структур (%1 л.)" and its numbers are put back into the translation. A text
// without a translation (a number, something the user typed) is shown as it is.

#include <QString>
#include <string>

namespace miretan {

QString PlanText(const QString& text);
QString PlanText(const std::string& text);

// "5-й месяц", "month 5": a month as the chart's tips and the grids' cells name it.
QString MonthName(int month);

}  // namespace miretan
