#include "scenario/scenario_file.h"

#include <new>

#include "scenario/scenario_json.h"
#include "scenario/text_file.h"

namespace miretan {

Scenario LoadScenarioFile(const std::string& path) {
    std::string text;
    try {
        text = files::ReadSmallFile(path, kMaxScenarioBytes);
    } catch (const files::FileTooLarge&) {
        throw ScenarioError(scenario_text::NotAPlan(path, scenario_text::TooLarge()));
    } catch (const files::FileCause& cause) {
        throw ScenarioError(scenario_text::NotOpened(path, cause.what()));
    } catch (const std::bad_alloc&) {
        throw ScenarioError(scenario_text::NotOpened(path, scenario_text::OutOfMemory()));
    }
    return ScenarioFromJson(text, path);
}

void SaveScenarioFile(const Scenario& scenario, const std::string& path) {
    try {
        const std::string text = ScenarioToJson(scenario);
        files::WriteFileAtomically(path, text, [&](std::string_view readBack) {
            bool same = false;
            try {
                same = SameScenario(ScenarioFromJson(readBack, path), scenario);
            } catch (const ScenarioError&) {
            }
            if (!same) throw files::FileCause(scenario_text::ReadBackDiffers());
        });
    } catch (const ScenarioError& error) {
        // A text that is not UTF-8: nothing was written.
        throw ScenarioError(scenario_text::NotSaved(path, error.what()));
    } catch (const files::FileCause& cause) {
        throw ScenarioError(scenario_text::NotSaved(path, cause.what()));
    } catch (const std::bad_alloc&) {
        throw ScenarioError(scenario_text::NotSaved(path, scenario_text::OutOfMemory()));
    }
}

}  // namespace miretan
