// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/sheet_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "export/data_sheet.h"
#include "export/export_cause.h"
#include "platform/errno_codes.h"

namespace miretan::exporting {
namespace {

constexpr lxw_col_t TextColumns = 135;       // A to EE
constexpr lxw_col_t BoldHeaderColumns = 13;  // A1 to M1: the label column and twelve months
constexpr double LabelWidth = 30;
constexpr double TableWidth = 15;

struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookFree>;

Words CauseOfLxw(lxw_error error) {
    std::string text = lxw_strerror(error);
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return Words::Of(MIRETAN_PHRASE("FileCauses", "ошибка записи книги: %1"), text);
}

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR) throw EExportCause(CauseOfLxw(error));
}

// Formats never merge in libxlsxwriter, so each place gets the one format it needs whole.
struct Formats {
    lxw_format* text;
    lxw_format* textBold;
};

void SetColumns(lxw_worksheet* sheet, const Formats& formats, lxw_col_t tableCols) {
    Check(worksheet_set_column(sheet, 0, 0, LabelWidth, formats.textBold));
    if (tableCols > 1) {
        // Columns of the table beyond EE keep the width but not the text format.
        const lxw_col_t lastText = std::min(tableCols, TextColumns) - 1;
        Check(worksheet_set_column(sheet, 1, lastText, TableWidth, formats.text));
        if (tableCols > TextColumns)
            Check(worksheet_set_column(sheet, TextColumns, tableCols - 1, TableWidth, nullptr));
    }
    const lxw_col_t firstDefault = std::max<lxw_col_t>(tableCols, 1);
    if (firstDefault < TextColumns)
        Check(worksheet_set_column(sheet, firstDefault, TextColumns - 1, LXW_DEF_COL_WIDTH,
                                   formats.text));
}

void WriteCells(lxw_worksheet* sheet, const Formats& formats, const CellTable& table) {
    const int cols = table.ColCount();
    const int rows = table.RowCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string& text = table.GetCell(c, r);
            if (text.empty()) continue;  // the column's format already covers an empty cell
            const bool bold = c == 0 || (r == 0 && c < static_cast<int>(BoldHeaderColumns));
            lxw_format* format = bold                                ? formats.textBold
                                 : c < static_cast<int>(TextColumns) ? formats.text
                                                                     : nullptr;
            Check(worksheet_write_string(sheet, static_cast<lxw_row_t>(r),
                                         static_cast<lxw_col_t>(c), text.c_str(), format));
        }
    }
    // A1 to M1 are bold also where the table has no text there, or no column.
    for (lxw_col_t c = 0; c < BoldHeaderColumns; ++c) {
        const bool hasText = rows > 0 && static_cast<int>(c) < cols && !table.GetCell(c, 0).empty();
        if (!hasText) Check(worksheet_write_blank(sheet, 0, c, formats.textBold));
    }
}

// libxlsxwriter does not survive every failed allocation (worksheet_write_string writes
// through the null cell it got), so the memory it needs is asked for, and given back, first.
// Its peak for a table of plan size is well below a megabyte; the cells' texts add to it.
bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void EnsureWriterMemory(const CellTable& table) {
    size_t textBytes = 0;
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColCount(); ++c) textBytes += table.GetCell(c, r).size() + 64;
    constexpr size_t WriterBase = 4u << 20;
    void* room = std::malloc(WriterBase + 8 * textBytes);
    if (!room) throw EExportCause(MIRETAN_PHRASE("FileCauses", "не хватает памяти для книги"));
    std::free(room);
}

}  // namespace

void WriteWorkbook(const CellTable& table, const std::string& path, const std::string& partsFolder,
                   const WorkbookChart& chart) {
    EnsureWriterMemory(table);
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(partsFolder.c_str());  // libxlsxwriter only reads it
    WorkbookPtr workbook(workbook_new_opt(path.c_str(), &options));
    if (!workbook) throw EExportCause(MIRETAN_PHRASE("FileCauses", "не хватает памяти для книги"));

    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), "МП");
    lxw_format* text = workbook_add_format(workbook.get());
    lxw_format* textBold = workbook_add_format(workbook.get());
    if (!sheet || !text || !textBold)
        throw EExportCause(MIRETAN_PHRASE("FileCauses", "не хватает памяти для книги"));
    format_set_num_format(text, "@");
    format_set_num_format(textBold, "@");
    format_set_bold(textBold);
    const Formats formats{text, textBold};

    SetColumns(sheet, formats, static_cast<lxw_col_t>(std::max(table.ColCount(), 0)));
    WriteCells(sheet, formats, table);
    WriteDataSheet(workbook.get(), table, chart);

    errno = 0;
    const lxw_error closed = workbook_close(workbook.release());  // frees it in every case
    const int closeErrno = errno;
    if (closed == LXW_NO_ERROR) return;
    switch (closeErrno) {
        case ENOSPC:
        case platform::kErrnoQuotaExceeded:
        case EACCES:
        case EPERM:
        case EROFS:
        case EFBIG:
        case EIO:
            throw EExportCause(CauseOfErrno(closeErrno));
        default:
            throw EExportCause(CauseOfLxw(closed));
    }
}

bool IsPartFileName(const char* name) {
    constexpr char kPrefix[] = "tmp.";
    constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
    constexpr std::size_t kRandomLength = 10;
    if (std::strncmp(name, kPrefix, kPrefixLength) != 0) return false;
    std::size_t i = kPrefixLength;
    for (; name[i] != '\0'; ++i)
        if (i == kPrefixLength + kRandomLength || !IsLetterOrDigit(name[i])) return false;
    return i == kPrefixLength + kRandomLength;
}

}  // namespace miretan::exporting
