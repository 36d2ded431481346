#include "table_output.h"

#include <algorithm>
#include <vector>

namespace miretan {

namespace {

// Characters of UTF-8 text: every byte that does not continue a sequence starts one.
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string CsvField(const std::string& text) {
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
            if (column > 0) out += '\t';
            out += table.GetCell(column, row);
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
        out += "\r\n";
    }
    return out;
}

std::string FormatAligned(const CellTable& table) {
    std::vector<size_t> widths(table.ColCount(), 0);
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column)
            widths[column] = std::max(widths[column], CharacterCount(table.GetCell(column, row)));

    std::string out;
    for (int row = 0; row < table.RowCount(); ++row) {
        std::string line;
        for (int column = 0; column < table.ColCount(); ++column) {
            const std::string& text = table.GetCell(column, row);
            const std::string padding(widths[column] - CharacterCount(text), ' ');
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
