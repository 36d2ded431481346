// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook module's entry point; its exceptions stay inside the module.

#include "export/workbook_module.h"

#include <exception>

#include "export/workbook_export.h"
#include "model/errors.h"

// Runs one export and turns its outcome into a return value: true leaves `error` as the caller
// passed it, false comes with `error` filled from the exception caught.
extern "C" __attribute__((visibility("default"))) bool MiretanWriteWorkbook(
    const miretan::CellTable& table, const char* path, const miretan::WorkbookChart& chart,
    miretan::Words& error) {
    try {
        miretan::ExportTableToWorkbook(table, path, chart);
        return true;
    } catch (const miretan::WordedError& failure) {
        error = failure.GetWords();
    } catch (const std::exception& failure) {
        // Passing this text through ErrorBoxText again adds no second full stop, since "." does
        // not sort after ".".
        error = miretan::Words::Verbatim(miretan::ErrorBoxText(failure));
    }
    return false;
}
