// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <system_error>
#include <vector>

#include "scenario/levers.h"
#include "scenario/plan_batch.h"

namespace miretan {
namespace {

// Starts `allowed` threads, then refuses as a process limit does (EAGAIN).
BatchThreadStart Refusing(int allowed, std::atomic<int>& started) {
    // The limit is copied into the lambda but the counter is held by reference, so the caller's
    // atomic must outlive every use of the returned starter. A refusal throws before the count
    // goes up, which leaves the counter at the number of threads really asked to start.
    return [allowed, &started](std::function<void()> work) {
        if (started >= allowed)
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        ++started;
        return std::thread(std::move(work));
    };
}

// The total income of plan i (registrations i % 31, so some runs stop on an overflow), or
// "stopped", with how often each plan was collected.
struct Batch {
    std::vector<std::string> totals;
    std::vector<int> collected;
};

Batch RunBatch(int threads, const BatchThreadStart& start = {}) {
    constexpr std::size_t kPlans = 120;
    // Both vectors get their full size here, so each collect call writes only element i and needs
    // no lock even when several threads collect at once.
    Batch batch{std::vector<std::string>(kPlans), std::vector<int>(kPlans, 0)};
    RunPlanBatch(
        DefaultScenario(), kPlans, threads,
        [](std::size_t i, Scenario& s) {
            // Registrations run from 0 to 30 and start over: plans 0, 31, 62 and 93 all have 0.
            SetLever(s, Lever::Registrations, static_cast<long long>(i % 31));
        },
        [&](std::size_t i, const PlanRunner& runner, bool completed) {
            batch.totals[i] = completed ? SummarizePlan(runner.Figures()).totalIncome : "stopped";
            ++batch.collected[i];
        },
        start);
    return batch;
}

TEST(PlanBatch, ThreadsThatCannotStartLeaveTheirPlansToTheOthers) {
    const Batch expected = RunBatch(1);
    // Without a stopped run among the plans, the comparisons below would say nothing about how
    // stops are reported from several threads.
    ASSERT_NE(std::find(expected.totals.begin(), expected.totals.end(), "stopped"),
              expected.totals.end());
    // With 0 allowed the very first start is refused, and all 120 plans must still come out.
    for (const int allowed : {0, 1, 3}) {
        std::atomic<int> started{0};
        const Batch batch = RunBatch(8, Refusing(allowed, started));
        EXPECT_EQ(started, allowed);
        EXPECT_EQ(batch.totals, expected.totals) << allowed << " threads started";
        // A 0 here would be a plan lost with a refused thread, a 2 a plan that was run again by
        // another.
        EXPECT_EQ(batch.collected, std::vector<int>(expected.collected.size(), 1));
    }
}

TEST(PlanBatch, ThreadCountsAreWholeNumbersUpToFourTimesTheCores) {
    const int max = MaxThreadCount();
    EXPECT_GE(max, 4);
    EXPECT_EQ(max % 4, 0);
    // The upper bound depends on the machine, so its two cases are built from max: with max 32,
    // "32" is accepted and "33" is not. The twenty nines do not fit in 64 bits, so a parser that
    // wrapped round could return some number for them.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"1", 1},
        {"4", 4},
        {std::to_string(max), max},
        {std::to_string(max + 1), std::nullopt},
        {"100000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0", std::nullopt},
        {"-2", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"4x", std::nullopt},
        {" 4", std::nullopt},
        {"4 ", std::nullopt},
        {"+4", std::nullopt},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(ParseThreadCount(text), count) << text;
}

}  // namespace
}  // namespace miretan
