// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_output.h"

#include <algorithm>
#include <vector>

#include "model/quoted_text.h"

namespace miretan {

namespace {

// Characters of UTF-8 text: every byte that does not continue a sequence starts one.
size_t CharacterCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. "Ж" is the
    // bytes D0 96: D0 gives C0 and is counted, 96 gives 80 and is not, so the result is 1.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A cell can never split a row: backslash, TAB, line feed and carriage return are written
// \\, \t, \n and \r, as tools that read TSV line by line expect.
std::string TsvField(const std::string& cell) {
    std::string text = ValidUtf8(cell);
    if (text.find_first_of("\\\t\n\r") == std::string::npos) return text;
    std::string escaped;
    // Going byte by byte cannot damage a multibyte character, since all its bytes are 0x80 or
    // above and match none of the cases.
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string CsvField(const std::string& cell) {
    std::string text = ValidUtf8(cell);
    // Only a field with a comma, a quote or a line break needs quoting. Inside the quotes a quote
    // is doubled: 5" pipe becomes "5"" pipe".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string FormatTsv(const CellTable& table) {
    std::string out;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColCount(); ++column) {
            // The separator goes before each column but the first, so a row has no trailing tab.
            if (column > 0) out += '\t';
            out += TsvField(table.GetCell(column, row));
        }
        out += '\n';
    }
    return out;
}

std::string FormatCsv(const CellTable& table) {
    std::string out;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColCount(); ++column) {
            if (column > 0) out += ',';
            out += CsvField(table.GetCell(column, row));
        }
        // CSV rows end in CRLF, unlike the bare line feed of the TSV output.
        out += "\r\n";
    }
    return out;
}

std::string FormatAligned(const CellTable& table) {
    // Each cell on its line, as an error message shows a text.
    std::vector<std::vector<std::string>> shown(table.RowCount());
    // Widths need every row, so the table is walked twice: once to escape and measure, once to
    // print.
    std::vector<size_t> widths(table.ColCount(), 0);
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column) {
            // Escaping comes before measuring, because the width must be that of the text printed.
            shown[row].push_back(EscapeControls(table.GetCell(column, row)));
            widths[column] = std::max(widths[column], CharacterCount(shown[row].back()));
        }

    std::string out;
    for (int row = 0; row < table.RowCount(); ++row) {
        std::string line;
        for (int column = 0; column < table.ColCount(); ++column) {
            const std::string& text = shown[row][column];
            // The width is the column's maximum, so the unsigned subtraction cannot wrap. In a
            // column 5 wide, "ab" gets 3 spaces.
            const std::string padding(widths[column] - CharacterCount(text), ' ');
            // The first column is aligned left and the others right, which lines up the ends of
            // figures.
            if (column == 0) {
                line += text;
                line += padding;
            } else {
                line += "  ";
                line += padding;
                line += text;
            }
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + '\n';
    }
    return out;
}

}  // namespace miretan
