// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/scenario_json.h"

#include <nlohmann/json.hpp>

#include "calc/plan_layout.h"

namespace miretan {

namespace {

using Json = nlohmann::json;
namespace text = scenario_text;

// Turns a scenario into the text of a plan file and back. Writing lays out the JSON by hand and
// leaves only the quoting of texts to the library. Reading parses the whole text, checks format
// and version, then moves inputs and tables into a default scenario, stopping at the first fault.
// The helpers throw Problem, which knows no file name, and ScenarioFromJson turns it into a
// ScenarioError that names the file.
constexpr const char* kFormatName = "miretan-plan";
constexpr int kVersion = 1;

// A problem found in the text; the caller adds the file's name.
struct Problem {
    Words what;
};

std::string Quoted(const std::string& value) {
    // dump adds the quotes and escapes, so a"b is written as "a\"b". In strict mode it throws
    // type_error on invalid UTF-8, which ScenarioToJson reports as NotUtf8.
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::strict);
}

// key is what is looked up, where is the full path for the message. The result refers into object,
// so the parsed root must outlive it.
const Json& Member(const Json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) throw Problem{text::Missing(where)};
    return *found;
}

const Json& Object(const Json& parent, const char* key) {
    const Json& value = Member(parent, key, key);
    if (!value.is_object()) throw Problem{text::NotAnObject(key)};
    return value;
}

// low and high must not be negative, as they are compared as unsigned values.
int WholeNumber(const Json& inputs, const char* key, int low, int high) {
    const std::string where = std::string("inputs.") + key;
    const Json& value = Member(inputs, key, where);
    // The parser keeps 12.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!value.is_number_integer()) throw Problem{text::NotAWholeNumber(where)};
    // The parser keeps non-negative integers unsigned and negative ones signed.
    if (!value.is_number_unsigned()) throw Problem{text::OutOfRange(where, low, high)};
    const auto number = value.get<unsigned long long>();
    // The range is checked on the wide value, before the cast: 4294967299 cut to 32 bits would be
    // 3 and could pass for a valid number.
    if (number < static_cast<unsigned>(low) || number > static_cast<unsigned>(high))
        throw Problem{text::OutOfRange(where, low, high)};
    return static_cast<int>(number);
}

void ReadTable(const Json& tables, SettingsTableId id, CellTable& table) {
    const std::string name = SettingsTableName(id);
    const Json& rows = Member(tables, name.c_str(), "tables." + name);
    const auto wrongShape = [&] {
        return Problem{text::WrongShape(name, table.ColCount(), table.RowCount())};
    };
    // The table's own counts set the expected shape, so a row too many is refused just as a
    // missing one is.
    if (!rows.is_array() || rows.size() != static_cast<size_t>(table.RowCount()))
        throw wrongShape();
    for (int row = 0; row < table.RowCount(); ++row) {
        const Json& cells = rows[static_cast<size_t>(row)];
        if (!cells.is_array() || cells.size() != static_cast<size_t>(table.ColCount()))
            throw wrongShape();
        for (int column = 0; column < table.ColCount(); ++column) {
            const Json& cell = cells[static_cast<size_t>(column)];
            if (!cell.is_string())
                throw Problem{text::NotText("tables." + name + "[" + std::to_string(row) + "][" +
                                            std::to_string(column) + "]")};
            // The file is indexed by row and then column, while SetCell takes the column first.
            table.SetCell(column, row, cell.get_ref<const std::string&>());
        }
    }
}

Scenario Read(std::string_view source) {
    // The size is checked here as well, because the text may come from a caller that did not read
    // it through the size-limited file reader.
    if (source.size() > kMaxScenarioBytes) throw Problem{text::TooLarge()};
    Json root;
    try {
        root = Json::parse(source);
    } catch (const Json::parse_error& error) {
        throw Problem{text::NotJson(error.byte)};
    } catch (const Json::out_of_range&) {  // a number beyond the double range, such as 1e400
        throw Problem{text::NumberOutOfRange()};
    }
    // The parser takes a NUL byte for the end of its input, so whatever follows one would pass
    // unseen; no JSON text holds a raw NUL, so one here is always data after the plan.
    if (const size_t nul = source.find('\0'); nul != std::string_view::npos)
        throw Problem{text::TrailingData(nul)};
    if (!root.is_object()) throw Problem{text::RootNotAnObject()};
    const Json& format = Member(root, "format", "format");
    if (!format.is_string()) throw Problem{text::FormatNotText()};
    if (format.get_ref<const std::string&>() != kFormatName)
        throw Problem{text::WrongFormat(format.get_ref<const std::string&>())};
    const Json& version = Member(root, "version", "version");
    // The type test comes first, so "1" as a text, 1.0 and -1 are all unknown versions, and get is
    // called on an unsigned number only.
    if (!version.is_number_unsigned() || version.get<unsigned long long>() != kVersion)
        throw Problem{text::UnknownVersion(version.dump())};

    // The defaults supply the table shapes that ReadTable checks against. Their texts do not
    // survive: each cell is overwritten, or the reading throws.
    Scenario scenario = DefaultScenario();
    const Json& inputs = Object(root, "inputs");
    scenario.depth = WholeNumber(inputs, "depth", kMinDepth, kMaxDepth);
    scenario.months = WholeNumber(inputs, "months", 1, kMaxMonths);
    const Json& motivation = Member(inputs, "motivation", "inputs.motivation");
    if (!motivation.is_string()) throw Problem{text::NotText("inputs.motivation")};
    scenario.motivation = motivation.get<std::string>();
    const Json& newMode = Member(inputs, "new", "inputs.new");
    if (!newMode.is_boolean()) throw Problem{text::NotTrueOrFalse("inputs.new")};
    scenario.newMode = newMode.get<bool>();

    const Json& tables = Object(root, "tables");
    for (const SettingsTableId id : kSettingsTableIds)
        ReadTable(tables, id, SettingsTable(scenario.tables, id));
    // The scenario is local until this point, so a fault in the last table leaves the caller with
    // an exception and not with a half-filled plan.
    return scenario;
}

}  // namespace

std::string ScenarioToJson(const Scenario& scenario) {
    try {
        // The name and version are spelled out here and must stay equal to kFormatName and
        // kVersion, which Read checks. RecoveryToJson relies on the newline right after the brace
        // to place its note.
        std::string out = "{\n  \"format\": \"miretan-plan\",\n  \"version\": 1,\n";
        out += "  \"inputs\": {\"depth\": " + std::to_string(scenario.depth) +
               ", \"months\": " + std::to_string(scenario.months) +
               ", \"motivation\": " + Quoted(scenario.motivation) +
               ", \"new\": " + (scenario.newMode ? "true" : "false") + "},\n";
        out += "  \"tables\": {";
        // The separator is written before each table and gains its comma only after the first one,
        // so no comma trails the last table; the rows below do the same by testing row == 0.
        const char* tableSeparator = "\n";
        for (const SettingsTableId id : kSettingsTableIds) {
            const CellTable& table = SettingsTable(scenario.tables, id);
            out += tableSeparator;
            out += "    \"" + std::string(SettingsTableName(id)) + "\": [";
            for (int row = 0; row < table.RowCount(); ++row) {
                out += row == 0 ? "\n      [" : ",\n      [";
                for (int column = 0; column < table.ColCount(); ++column) {
                    if (column > 0) out += ", ";
                    out += Quoted(table.GetCell(column, row));
                }
                out += "]";
            }
            out += "\n    ]";
            tableSeparator = ",\n";
        }
        out += "\n  }\n}\n";
        return out;
    } catch (const Json::type_error&) {
        // No path is known here; the functions that save a file catch this and add it.
        throw ScenarioError(text::NotUtf8());
    }
}

Scenario ScenarioFromJson(std::string_view source, const std::string& fileNameForMessages) {
    try {
        return Read(source);
    } catch (const Problem& problem) {
        throw ScenarioError(text::NotAPlan(fileNameForMessages, problem.what));
    } catch (const std::bad_alloc&) {
        throw ScenarioError(text::NotOpened(fileNameForMessages, text::OutOfMemory()));
    } catch (const Json::exception&) {  // any other failure inside the JSON library
        throw ScenarioError(text::NotAPlan(fileNameForMessages, text::Unreadable()));
    }
}

}  // namespace miretan
