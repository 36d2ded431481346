// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_identity.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/plan_options.h"
#include "model/quoted_text.h"

namespace miretan {

namespace {

namespace fs = std::filesystem;

// The command line's names are UTF-8 on every system (Windows' are converted to it).
fs::path PathOf(const std::string& name) {
    // A u8string makes the path take the bytes as UTF-8; a plain std::string would be read in the
    // system's own narrow encoding on Windows.
    return fs::path(std::u8string(name.begin(), name.end()));
}

// The path a write would reach: links followed (also a link to a file not there yet, which a
// writer creates), then made absolute and normal. Gives up on a loop and keeps what it has.
fs::path Reached(const std::string& name) {
    std::error_code error;
    fs::path path = fs::absolute(PathOf(name), error);
    if (error) path = PathOf(name);
    // The limit of 40 steps ends a loop of links that point at each other.
    for (int links = 0; links < 40; ++links) {
        // symlink_status looks at the link itself and not at its target, so a link to a missing
        // file is still seen as a link.
        if (!fs::is_symlink(fs::symlink_status(path, error))) break;
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        // A relative target counts from the link's own directory: /a/link pointing to ../b/x gives
        // /a/../b/x.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    // weakly_canonical resolves the part of the path that exists and accepts a missing rest, as
    // for an output not yet written.
    const fs::path canonical = fs::weakly_canonical(path, error);
    return (error ? path : canonical).lexically_normal();
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (fs::exists(PathOf(a), error) && fs::exists(PathOf(b), error)) {
        const bool same = fs::equivalent(PathOf(a), PathOf(b), error);
        // If the comparison itself fails, the paths decide below.
        if (!error) return same;
    }
    return Reached(a) == Reached(b);
}

std::optional<EUsageError> CheckDistinctFiles(const PlanOptions& options) {
    const ScenarioOptions& s = options.scenario;
    std::vector<std::pair<std::string, std::string>> outputs;
    std::vector<std::pair<std::string, std::string>> inputs;
    if (options.xlsxPath) outputs.emplace_back("--xlsx", *options.xlsxPath);
    if (options.pdfPath) outputs.emplace_back("--pdf", *options.pdfPath);
    if (options.chartPath) outputs.emplace_back("--chart", *options.chartPath);
    if (s.saveScenarioPath) outputs.emplace_back("--save-scenario", *s.saveScenarioPath);
    if (s.scenarioPath) inputs.emplace_back("--scenario", *s.scenarioPath);
    // The two compare names are taken as inputs only in compare mode.
    if (s.mode == PlanMode::Compare) {
        inputs.emplace_back("--compare", s.compareA);
        inputs.emplace_back("--compare", s.compareB);
    }
    const auto clash = [](const std::pair<std::string, std::string>& one,
                          const std::pair<std::string, std::string>& other) {
        return EUsageError{one.first + " and " + other.first + " name one file, '" +
                           QuoteUserText(other.second) + "': one would replace the other"};
    };
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Starting at i + 1 checks each pair of outputs once. Two inputs are not compared, since
        // reading one file twice replaces nothing.
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (SameFile(outputs[i].second, outputs[j].second))
                return clash(outputs[i], outputs[j]);
        for (const auto& input : inputs) {
            // Only this pair is let through; --save-scenario is still checked against the
            // --compare files and the other outputs.
            if (outputs[i].first == "--save-scenario" && input.first == "--scenario") continue;
            if (SameFile(outputs[i].second, input.second)) return clash(input, outputs[i]);
        }
    }
    return std::nullopt;
}

}  // namespace miretan
