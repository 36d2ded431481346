// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace miretan::testing_export {
namespace fs = std::filesystem;

fs::path PathOfUtf8(const std::string& text) {
    // A char8_t string makes std::filesystem decode the bytes as UTF-8 on each platform, where a
    // plain std::string would be read in the platform's narrow encoding.
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8OfPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

ScratchFolder::ScratchFolder() : path_(MakeTemporaryFolder()) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The read-only folder test takes write permission from its folder, and without it remove_all
    // could not delete the entries inside. The add option leaves the other bits as they are. Both
    // calls take an error_code, since an exception leaving a destructor would end the test
    // program.
    fs::permissions(PathOfUtf8(path_), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(PathOfUtf8(path_), ignored);
}

// Names are relative to the folder and sorted by the map, so two snapshots compare equal with ==
// whatever order the file system lists the entries in.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(PathOfUtf8(folder))) {
        const std::string name = Utf8OfPath(fs::relative(entry.path(), PathOfUtf8(folder)));
        // The link check has to come first: is_regular_file and is_directory follow links, so a
        // link to a folder would pass for a folder. A named pipe also ends up here and is not
        // opened, because reading one that has no writer would block.
        if (entry.is_symlink() || (!entry.is_regular_file() && !entry.is_directory()))
            entries[name] = "<other>";
        else if (entry.is_directory())
            entries[name] = "<folder>";
        else
            entries[name] = ReadBytes(Utf8OfPath(entry.path()));
    }
    return entries;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(PathOfUtf8(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(PathOfUtf8(path), std::ios::binary | std::ios::trunc);
    out << bytes;
    // The flush comes before the check because a buffered write can still fail, and the stream's
    // destructor would not report that.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// The table has months + 1 columns and 16 + depth + bonusLines rows: 4 opening labels, 9 in the
// middle and 3 at the end are fixed. With 12, 12, 12 that is 13 columns by 40 rows.
CellTable PlanShapedTable(int depth, int months, int bonusLines) {
    std::vector<std::string> labels = {"Месяц", "Личные регистрации", "Регистрации БП",
                                       "Численность структуры (1-" + std::to_string(depth) + ")"};
    for (int n = 1; n <= depth; ++n)
        labels.push_back("Колличество структур (" + std::to_string(n) + " л.)");
    for (const char* label :
         {"Групповой оборот", "Личный оборот БП", "Лично-групповой оборот", "Мотивация", "ОС",
          "Стартовая премия", "Групповая премия", "Премия за глубину", "Бонусы МИРЕТАН"})
        labels.push_back(label);
    for (int n = 1; n <= bonusLines; ++n) labels.push_back(std::to_string(n) + " бонусная линия");
    for (const char* label : {"Всего 21%-ников", "Расходы", "Общий доход лидера"})
        labels.push_back(label);

    CellTable table(months + 1, static_cast<int>(labels.size()));
    for (int row = 0; row < table.RowCount(); ++row) table.SetCell(0, row, labels[row]);
    for (int month = 1; month <= months; ++month) table.SetCell(month, 0, std::to_string(month));
    return table;
}

ReadBack ReadWorkbook(const std::string& path) {
    ReadBack result;
    std::string out;
    // The output is split into lines whatever the status is, so check the status before relying on
    // them.
    result.status = RunWorkbookReader(path, out);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
    result.text = out;
    return result;
}

namespace {

// Escapes only the quote and the backslash, so a"b becomes "a\"b"; other bytes, UTF-8 letters
// included, pass through unchanged.
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Takes zero-based positions and has room for a single column letter, so col must be 0 to 25.
// Column 1, row 0, text 1 in bold gives ["cell","B1","s","@",true,"1"]; with empty text the type
// turns to "n" and the value to null.
std::string CellLine(int col, int row, const std::string& text, bool bold) {
    // Appended piece by piece: GCC 12 misreads "literal" + std::string as an overlapping copy
    // (-Wrestrict) once it is inlined.
    std::string line = "[\"cell\",\"";
    line += static_cast<char>('A' + col);
    line += std::to_string(row + 1);
    line += text.empty() ? "\",\"n\",\"@\"," : "\",\"s\",\"@\",";
    line += bold ? "true," : "false,";
    line += text.empty() ? std::string("null") : Quote(text);
    line += ']';
    return line;
}

}  // namespace

// The result is compared as text, so the order of lines counts: sheets, column ranges, row 1, then
// the other rows from left to right. PlanShapedTable(12, 12, 12) gives 4 lines for sheets and
// columns, 13 for row 1 and 39 labels, 56 in all.
std::string ExpectedDump(const CellTable& table) {
    const int cols = table.ColCount();
    std::vector<std::string> lines = {"[\"sheets\",\"МП\",\"Данные\"]",
                                      "[\"cols\",1,1,30.71,\"@\",true]"};
    if (cols > 1) lines.push_back("[\"cols\",2," + std::to_string(cols) + ",15.71,\"@\",false]");
    // The last range starts right after the table's columns: at 14 for 13 columns, at 2 for one
    // column or none.
    lines.push_back("[\"cols\"," + std::to_string(std::max(cols, 1) + 1) +
                    ",135,9.14,\"@\",false]");
    for (int col = 0; col < 13; ++col) {  // A1 to M1: bold, blank where there is no text
        const bool inside = col < cols && table.RowCount() > 0;
        lines.push_back(CellLine(col, 0, inside ? table.GetCell(col, 0) : "", true));
    }
    // From column N on, row 1 is not bold and blank cells get no line.
    for (int col = 13; col < cols && table.RowCount() > 0; ++col)
        if (!table.GetCell(col, 0).empty())
            lines.push_back(CellLine(col, 0, table.GetCell(col, 0), false));
    for (int row = 1; row < table.RowCount(); ++row)
        for (int col = 0; col < cols; ++col)
            if (!table.GetCell(col, row).empty())
                lines.push_back(CellLine(col, row, table.GetCell(col, row), col == 0));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace miretan::testing_export
