// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the export tests: scratch folders, file snapshots, tables shaped like the
// plan, and the workbook as a real reader (openpyxl, through read_workbook.py) sees it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/cell_table.h"
#include "test_platform.h"

namespace miretan::testing_export {

// A fresh folder under the test temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Our texts are UTF-8; std::filesystem reads a narrow string in the ANSI code page on Windows.
std::filesystem::path PathOfUtf8(const std::string& text);
std::string Utf8OfPath(const std::filesystem::path& path);

// Every entry below `folder` with what it holds: a file's bytes, "<folder>" or "<other>".
std::map<std::string, std::string> Snapshot(const std::string& folder);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// A table shaped like the plan: labels in column A, "Месяц" and the month numbers in row 1,
// `bonusLines` bonus-line rows (the months, or fewer after trimming). Other cells empty.
CellTable PlanShapedTable(int depth, int months, int bonusLines);

struct ReadBack {
    int status = -1;                 // 0 when the reader opened the workbook
    std::vector<std::string> lines;  // its dump, one JSON value a line
    std::string text;                // the same joined, for a readable diff
};
ReadBack ReadWorkbook(const std::string& path);

// The dump (joined) a correct export of `table` reads back as.
std::string ExpectedDump(const CellTable& table);

}  // namespace miretan::testing_export
