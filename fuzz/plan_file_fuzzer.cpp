// SPDX-License-Identifier: GPL-3.0-or-later
// Plan files as a hostile file would hold them. Every input is refused with our own message
// naming the file, or accepted; nothing else (no library exception, no crash). An accepted file
// has its inputs in range and the tables' shapes, saves back to the same plan (and to the same
// text a second time), and its run completes or stops with a message.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "calc/plan_layout.h"
#include "check.h"
#include "scenario/plan_runner.h"
#include "scenario/scenario_json.h"

using namespace miretan;
using fuzzing::Check;
using fuzzing::Shown;

namespace {

constexpr const char* kName = "fuzzed.mpplan";

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The message of a refused file: ours, naming the file, on one line.
void CheckRefusal(const std::string& message) {
    const std::string file = std::string("Файл \"") + kName + "\" ";
    Check(StartsWith(message, file + "не является планом: ") ||
              StartsWith(message, file + "не открыт: "),
          "a refusal that is not ours: " + Shown(message));
    Check(message.find('\n') == std::string::npos, "a refusal on two lines: " + Shown(message));
}

void CheckInRange(const Scenario& scenario) {
    Check(scenario.depth >= kMinDepth && scenario.depth <= kMaxDepth,
          "depth " + std::to_string(scenario.depth));
    Check(scenario.months >= 1 && scenario.months <= kMaxMonths,
          "months " + std::to_string(scenario.months));
    const Scenario defaults = DefaultScenario();
    for (const SettingsTableId id : kSettingsTableIds) {
        const CellTable& table = SettingsTable(scenario.tables, id);
        const CellTable& shape = SettingsTable(defaults.tables, id);
        Check(table.ColCount() == shape.ColCount() && table.RowCount() == shape.RowCount(),
              std::string("the shape of table ") + SettingsTableName(id));
    }
}

// Saved and opened again it is the same plan, and saved again the same text.
void CheckSavesBack(const Scenario& scenario) {
    std::string saved;
    try {
        saved = ScenarioToJson(scenario);
    } catch (const EScenarioError& error) {
        // Only a text that is not UTF-8 cannot be saved, and the reader refuses those.
        fuzzing::Fail("an accepted plan cannot be saved: " + Shown(error.what()));
    }
    Scenario again;
    try {
        again = ScenarioFromJson(saved, kName);
    } catch (const EScenarioError& error) {
        fuzzing::Fail("a saved plan is refused: " + Shown(error.what()));
    }
    Check(SameScenario(scenario, again), "the saved plan opens as another plan");
    Check(ScenarioToJson(again) == saved, "the saved plan saves to another text");
}

void CheckRun(const Scenario& scenario) {
    PlanRunner runner(scenario);
    if (runner.Run()) {
        const PlanFigures figures = runner.Figures();
        Check(figures.completedMonths == scenario.months, "a completed run is short of months");
    } else {
        Check(!runner.Error().empty(), "a run stopped without a message");
        Check(runner.Error().find('\n') == std::string::npos,
              "a stop message on two lines: " + Shown(runner.Error()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    Scenario scenario;
    try {
        scenario = ScenarioFromJson(source, kName);
    } catch (const EScenarioError& error) {
        CheckRefusal(error.what());
        return 0;
    } catch (const std::exception& error) {
        fuzzing::Fail("reading threw " + Shown(error.what()));
    }
    CheckInRange(scenario);
    CheckSavesBack(scenario);
    CheckRun(scenario);
    return 0;
}
