// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pdf_module_loader.h"

#include <type_traits>

#include "platform/program_module.h"

namespace miretan {

namespace {
// The module's entry point `symbol`, or null with the message for stderr in `problem`.
template <typename Function>
Function* Entry(const char* symbol, const std::string& path, const char* what,
                std::string& problem) {
    // Kept loaded to the end: Qt's objects must not outlive their code.
    std::string reason;
    bool found = false;
    auto* entry = platform::LoadProgramEntry<Function>(kPdfModuleName, symbol, reason, &found);
    if (!entry)
        problem = "Файл \"" + path + "\" не сохранён: модуль " + what + " " + kPdfModuleFile +
                  (found ? " не загружен; " + reason : " не найден");
    return entry;
}

}  // namespace

std::string WritePdfThroughModule(const PdfModuleRequest& request) {
    std::string problem;
    auto* write = Entry<std::remove_pointer_t<WritePlanPdfFunction>>(
        kWritePlanPdfSymbol, request.path, "отчёта", problem);
    if (!write) return problem;
    std::string error;
    return write(&request, &error) == 0 ? std::string() : error;
}

std::string WriteChartThroughModule(const ChartModuleRequest& request) {
    std::string problem;
    auto* write = Entry<std::remove_pointer_t<WritePlanChartFunction>>(
        kWritePlanChartSymbol, request.path, "графика", problem);
    if (!write) return problem;
    std::string error;
    return write(&request, &error) == 0 ? std::string() : error;
}

}  // namespace miretan
