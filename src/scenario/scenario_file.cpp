// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/scenario_file.h"

#include <new>

#include "platform/atomic_file.h"
#include "scenario/scenario_json.h"

namespace miretan {

// Moves scenarios between plan files and memory and reports failures with the path in the message.
// Loading reads a text of limited size and leaves its checks to ScenarioFromJson. Saving builds
// the whole text first, then gives the atomic writer a check that parses the text read back and
// compares it with the scenario being saved.
Scenario LoadScenarioFile(const std::string& path) {
    std::string text;
    try {
        text = platform::ReadSmallFile(path, kMaxScenarioBytes);
    } catch (const platform::FileTooLarge&) {
        throw ScenarioError(scenario_text::NotAPlan(path, scenario_text::TooLarge()));
    } catch (const platform::FileCause& cause) {
        throw ScenarioError(scenario_text::NotOpened(path, cause.GetWords()));
    } catch (const std::bad_alloc&) {
        throw ScenarioError(scenario_text::NotOpened(path, scenario_text::OutOfMemory()));
    }
    return ScenarioFromJson(text, path);
}

void SaveScenarioFile(const Scenario& scenario, const std::string& path) {
    try {
        const std::string text = ScenarioToJson(scenario);
        const auto sameScenario = [&](std::string_view readBack) {
            bool same = false;
            try {
                // A parse error is swallowed and leaves same false, so unreadable and differing
                // contents both become the one FileCause below.
                same = SameScenario(ScenarioFromJson(readBack, path), scenario);
            } catch (const ScenarioError&) {
            }
            if (!same) throw platform::FileCause(scenario_text::ReadBackDiffers());
        };
        // The limit is the one LoadScenarioFile reads with, so a file too large to open again is
        // not accepted here.
        platform::WriteFileAtomically(path, text, sameScenario, kMaxScenarioBytes);
    } catch (const ScenarioError& error) {
        // A text that is not UTF-8: nothing was written.
        throw ScenarioError(scenario_text::NotSaved(path, error.GetWords()));
    } catch (const platform::FileCause& cause) {
        throw ScenarioError(scenario_text::NotSaved(path, cause.GetWords()));
    } catch (const std::bad_alloc&) {
        throw ScenarioError(scenario_text::NotSaved(path, scenario_text::OutOfMemory()));
    }
}

}  // namespace miretan
