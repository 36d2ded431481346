// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/recovery_file.h"

#include <new>
#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "scenario/scenario_json.h"

namespace miretan {

namespace {

using Json = nlohmann::json;
namespace text = scenario_text;

// Writes and reads a plan file that carries a recovery note as one more member. Saving passes the
// text of RecoveryToJson to the atomic writer together with a check that parses what was read back
// with RecoveryFromJson and compares it through SameRecovery, so writer and reader have to agree.
// Loading reads a text of limited size and hands it to the same parser.
constexpr const char* kNote = "recovery";

std::string RecoveryToJson(const Recovery& recovery) {
    std::string plan = ScenarioToJson(recovery.scenario);
    Json note = Json::object();
    note["file"] = recovery.planFile;
    note["changed"] = recovery.changed;
    // The note goes first, so that the rest is the plan file's text exactly.
    const std::string member = std::string("  \"") + kNote +
                               "\": " + note.dump(-1, ' ', false, Json::error_handler_t::strict) +
                               ",\n";
    // ScenarioToJson starts with a brace and a newline, so this position is the start of the
    // "format" line, and the member ends in a comma because "format" follows it. Without any
    // newline npos + 1 would wrap to 0 and put the note before the brace.
    plan.insert(plan.find('\n') + 1, member);
    return plan;
}

Recovery RecoveryFromJson(std::string_view source, const std::string& path) {
    Recovery recovery;
    recovery.scenario = ScenarioFromJson(source, path);  // every check of a plan file
    // The text is parsed again for the note alone. ScenarioFromJson has by now accepted it as JSON
    // with an object at its root, so this parse can run with exceptions off.
    const Json root = Json::parse(source, nullptr, false);
    const auto note = root.find(kNote);
    if (note == root.end()) throw ScenarioError(text::NotAPlan(path, text::Missing(kNote)));
    if (!note->is_object()) throw ScenarioError(text::NotAPlan(path, text::NotAnObject(kNote)));
    // Both members get the same checks, and messages name them by path, such as "recovery.file".
    // An empty text passes; a number or null does not.
    for (auto [key, into] :
         {std::pair{"file", &recovery.planFile}, std::pair{"changed", &recovery.changed}}) {
        const std::string where = std::string(kNote) + "." + key;
        const auto value = note->find(key);
        if (value == note->end()) throw ScenarioError(text::NotAPlan(path, text::Missing(where)));
        if (!value->is_string()) throw ScenarioError(text::NotAPlan(path, text::NotText(where)));
        *into = value->get<std::string>();
    }
    return recovery;
}

// SameScenario does not look at the note, so its two texts are compared here.
bool SameRecovery(const Recovery& a, const Recovery& b) {
    return a.planFile == b.planFile && a.changed == b.changed &&
           SameScenario(a.scenario, b.scenario);
}

}  // namespace

void SaveRecoveryFile(const Recovery& recovery, const std::string& path) {
    try {
        const std::string text = RecoveryToJson(recovery);
        const auto sameRecovery = [&](std::string_view readBack) {
            bool same = false;
            try {
                // A text that cannot be read leaves same false, so it ends in the same
                // ReadBackDiffers cause as a text that reads as something else.
                same = SameRecovery(RecoveryFromJson(readBack, path), recovery);
            } catch (const ScenarioError&) {
            }
            if (!same) throw platform::FileCause(text::ReadBackDiffers());
        };
        // No larger than it may be read back.
        platform::WriteFileAtomically(path, text, sameRecovery, kMaxScenarioBytes);
    } catch (const ScenarioError& error) {
        throw ScenarioError(text::NotSaved(path, error.GetWords()));
    } catch (const Json::exception&) {
        throw ScenarioError(text::NotSaved(path, text::NotUtf8()));  // the file's name
    } catch (const platform::FileCause& cause) {
        throw ScenarioError(text::NotSaved(path, cause.GetWords()));
    } catch (const std::bad_alloc&) {
        throw ScenarioError(text::NotSaved(path, text::OutOfMemory()));
    }
}

Recovery LoadRecoveryFile(const std::string& path) {
    std::string source;
    try {
        source = platform::ReadSmallFile(path, kMaxScenarioBytes);
    } catch (const platform::FileTooLarge&) {
        throw ScenarioError(text::NotAPlan(path, text::TooLarge()));
    } catch (const platform::FileCause& cause) {
        throw ScenarioError(text::NotOpened(path, cause.GetWords()));
    } catch (const std::bad_alloc&) {
        throw ScenarioError(text::NotOpened(path, text::OutOfMemory()));
    }
    // This stands outside the try because the parser's errors already name the path and need no
    // second wrapping.
    return RecoveryFromJson(source, path);
}

}  // namespace miretan
