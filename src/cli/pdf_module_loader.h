// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the PDF report and the chart's image through the miretan-plan-pdf module, loaded only
// when one of them is asked for: the module beside the executable (a build), then the installed
// one.

#include <string>

#include "report/pdf_module.h"

namespace miretan {

// Returns "" or the message for stderr (the module's, or why it could not be loaded).
std::string WritePdfThroughModule(const PdfModuleRequest& request);
std::string WriteChartThroughModule(const ChartModuleRequest& request);

}  // namespace miretan
