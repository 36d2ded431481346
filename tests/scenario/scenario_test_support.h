// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the scenario tests: a fresh folder per test, files written and read as bytes, and
// the plan table a scenario's run leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "scenario/scenario.h"

namespace miretan::testing {

// Paths as UTF-8 text and back, on every system.
inline std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

inline std::filesystem::path Utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // The test's name for whoever looks, and a random part: the same test run at the same
        // time from another build or checkout must not write into this one's folder.
        std::random_device random;
        do
            folder_ = std::filesystem::temp_directory_path() /
                      ("miretan-" + name + "-" + std::to_string(random()));
        while (!std::filesystem::create_directory(folder_));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    // UTF-8, as the plan files take their paths (a Windows path's string() is in the ANSI
    // code page).
    std::string Path(const std::string& name) const { return Utf8(folder_ / Utf8Path(name)); }
    std::string Folder() const { return Utf8(folder_); }
    std::filesystem::path folder_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(Utf8Path(path), std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(Utf8Path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every cell text of the plan table, row by row with its counts, as one string.
inline std::string PlanDump(const CellTable& plan) {
    std::string out = std::to_string(plan.ColCount()) + "x" + std::to_string(plan.RowCount());
    for (int row = 0; row < plan.RowCount(); ++row) {
        out += '\n';
        for (int column = 0; column < plan.ColCount(); ++column)
            out += plan.GetCell(column, row) + '\t';
    }
    return out;
}

// The plan table the run leaves for a scenario, and the error it stopped on ("" if none).
inline std::string RunPlan(const Scenario& scenario, std::string* error = nullptr) {
    CellTable plan = MakePlanTable();
    const FixedRunInputs inputs = InputsOf(scenario);
    PlanCalculation calculation(plan, scenario.tables, inputs);
    try {
        calculation.RunCalculation();
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
    }
    return PlanDump(plan);
}

}  // namespace miretan::testing
