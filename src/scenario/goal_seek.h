// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Goal seek: the least value of one lever, in a range, whose exact run reaches a goal. The plan is
// not monotone in its levers (the discount scale has gaps, the leader bonus jumps), so nothing
// here assumes it:
//
// - whole levers (registrations) are run at every value from the low end up, and the first that
//   reaches the goal is the answer;
// - amounts (cents) are run on a grid of the range, then between the least grid value that
//   reaches and the grid value below it by bisection, which gives a value that reaches; every
//   cent below that value down to the low end is then run (in parallel, from the bottom up)
//   when there are at most kMaxConfirmedCents of them, which makes the answer the least. In a
//   wider range the answer is the least value found, and says so.
//
// A run that stops on an error does not reach the goal.

#include <optional>
#include <string>

#include "scenario/levers.h"
#include "scenario/plan_measure.h"
#include "scenario/scenario.h"

namespace miretan {

inline constexpr long long kMaxConfirmedCents = 250'000;

struct GoalSeekRange {
    long long low = 0;
    long long high = 0;
};

// The range a goal seek uses when the user gives none: whole levers 0..100, amounts
// 0,00..2000,00 (narrow enough that the answer is always confirmed the least).
GoalSeekRange DefaultGoalSeekRange(Lever lever);

// At most this many values of a whole lever in one goal seek: each is run, as in a sweep.
inline constexpr long long kMaxWholeGoalSeekRuns = 1'000'000;

struct GoalSeekResult {
    std::optional<long long> value;  // the lever's value in its units, when one reaches
    bool exact = true;          // value is the least in the range (or, with no value, none reaches)
    long long runs = 0;         // plans run to get there
    long long stoppedRuns = 0;  // of them, the runs that stopped on an error
    // The least value whose run stopped, and the message it stopped with (when stoppedRuns > 0).
    long long firstStoppedValue = 0;
    std::string firstStopMessage;
};

// `confirmedCents` is the widest stretch below a found amount that is run cent by cent.
GoalSeekResult SeekGoal(const Scenario& base, const Goal& goal, Lever lever, GoalSeekRange range,
                        int threads, long long confirmedCents = kMaxConfirmedCents);

}  // namespace miretan
