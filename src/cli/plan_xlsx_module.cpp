// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook module's entry point; its exceptions stay inside the module.

#include "cli/plan_xlsx_module.h"

#include <exception>

#include "calc/plan_workbook_chart.h"
#include "export/workbook_export.h"
#include "model/errors.h"

extern "C" __attribute__((visibility("default"))) bool MiretanPlanWriteXlsx(
    const miretan::CellTable& table, const char* path, std::string& error) {
    try {
        miretan::ExportTableToWorkbook(table, path, miretan::PlanWorkbookChart());
        return true;
    } catch (const std::exception& failure) {
        error = miretan::ErrorBoxText(failure);
        return false;
    }
}
