// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/goal_seek.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "scenario/plan_batch.h"

namespace miretan {

namespace {

// Finds the least lever value whose plan run reaches a goal, without assuming that a larger value
// does better. SeekGoal chooses by the lever's kind: whole levers are run one after another on the
// seeker's own runner, while amounts pass through a parallel grid, a serial bisection and a
// parallel confirming scan. One Seeker serves all stages of a search and gathers the run and stop
// counts, which Report copies into the result at the end.
constexpr long long kGridPoints = 256;
constexpr long long kConfirmChunk = 4096;

// Holds the base scenario and the goal by reference, so both must outlive it.
class Seeker {
public:
    Seeker(const Scenario& base, const Goal& goal, Lever lever, int threads)
        : base_(base), goal_(goal), lever_(lever), threads_(threads), runner_(base) {}

    bool ReachesAt(long long value) {
        ++runs_;
        SetLever(runner_.Edit(), lever_, value);
        if (runner_.Run()) return Reaches(goal_, runner_.Figures(FiguresFor(goal_)));
        Stopped(value, runner_.Error());
        return false;
    }

    // Which of `values` reach the goal, run over the threads.
    std::vector<char> ReachAll(const std::vector<long long>& values) {
        // One char per value, since threads write neighbouring entries at the same time; the
        // packed bits of a vector<bool> would make that a data race.
        std::vector<char> reached(values.size(), 0);
        std::vector<char> stopped(values.size(), 0);
        std::atomic<std::size_t> firstStopped{values.size()};
        std::string firstMessage;
        std::mutex messageLock;
        runs_ += static_cast<long long>(values.size());
        RunPlanBatch(
            base_, values.size(), threads_,
            [&](std::size_t i, Scenario& scenario) { SetLever(scenario, lever_, values[i]); },
            [&](std::size_t i, const PlanRunner& runner, bool completed) {
                if (completed) {
                    reached[i] =
                        static_cast<char>(Reaches(goal_, runner.Figures(FiguresFor(goal_))));
                    return;
                }
                stopped[i] = 1;
                const std::lock_guard lock(messageLock);
                // The lowest index wins whichever thread stops first, so the message kept does not
                // depend on scheduling. Index and message change together under the lock.
                if (i < firstStopped) {
                    firstStopped = i;
                    firstMessage = runner.Error();
                }
            });
        // Read only after RunPlanBatch has joined its threads; each entry is 0 or 1, so the sum is
        // the count of stopped runs.
        for (const char s : stopped) stoppedRuns_ += s;
        if (firstStopped < values.size()) Noted(values[firstStopped], firstMessage);
        return reached;
    }

    // The least value of low..high (high exclusive) that reaches, scanning from the bottom up.
    std::optional<long long> LeastIn(long long low, long long high) {
        // Working in chunks ends the scan early: a first hit at offset 5000 costs at most two
        // chunks, 8192 runs, however long the stretch is.
        for (long long from = low; from < high; from += kConfirmChunk) {
            std::vector<long long> values;
            for (long long v = from; v < std::min(high, from + kConfirmChunk); ++v)
                values.push_back(v);
            const auto reached = ReachAll(values);
            const auto first = std::find(reached.begin(), reached.end(), 1);
            if (first != reached.end()) return values[first - reached.begin()];
        }
        return std::nullopt;
    }

    // The counts and the first stopped run, into a result.
    void Report(GoalSeekResult& result) const {
        result.runs = runs_;
        result.stoppedRuns = stoppedRuns_;
        result.firstStoppedValue = firstStoppedValue_;
        result.firstStopMessage = firstStopMessage_;
    }

private:
    const Scenario& base_;
    const Goal& goal_;
    Lever lever_;
    int threads_;
    void Stopped(long long value, const std::string& message) {
        ++stoppedRuns_;
        Noted(value, message);
    }

    // Keeps the stopped run of the least value seen.
    void Noted(long long value, const std::string& message) {
        if (noted_ && value >= firstStoppedValue_) return;
        noted_ = true;
        firstStoppedValue_ = value;
        firstStopMessage_ = message;
    }

    PlanRunner runner_;
    long long runs_ = 0;
    long long stoppedRuns_ = 0;
    bool noted_ = false;
    long long firstStoppedValue_ = 0;
    std::string firstStopMessage_;
};

GoalSeekResult SeekWhole(Seeker& seeker, GoalSeekRange range) {
    GoalSeekResult result;
    for (long long value = range.low; value <= range.high; ++value)
        if (seeker.ReachesAt(value)) {
            result.value = value;
            break;
        }
    seeker.Report(result);
    return result;
}

GoalSeekResult SeekAmount(Seeker& seeker, GoalSeekRange range, long long confirmedCents) {
    GoalSeekResult result;
    const long long span = range.high - range.low;
    std::vector<long long> grid;
    for (long long k = 0; k <= kGridPoints; ++k) {
        // Dividing before multiplying keeps span * k from overflowing, and the remainder term
        // makes the last point land on range.high. For a span of 200000, 781 * 256 = 199936 and
        // the remainder adds 64.
        const long long value =
            range.low + span / kGridPoints * k + span % kGridPoints * k / kGridPoints;
        // A span below 256 repeats values, which are run once: 0..2 leaves 0, 1 and 2.
        if (grid.empty() || value != grid.back()) grid.push_back(value);
    }
    const auto reached = seeker.ReachAll(grid);
    const auto first = std::find(reached.begin(), reached.end(), 1);
    std::optional<long long> found;
    long long below = 0;  // every value from range.low up to `below` is still unchecked
    if (first != reached.end()) {
        const std::size_t index = static_cast<std::size_t>(first - reached.begin());
        long long yes = grid[index];
        if (index > 0) {
            long long no = grid[index - 1];  // does not reach
            // Throughout the loop `no` fails and `yes` reaches, so `yes` is a valid answer when
            // they become neighbours. It need not be the least, as lower values may reach too.
            while (yes - no > 1) {
                const long long middle = no + (yes - no) / 2;
                (seeker.ReachesAt(middle) ? yes : no) = middle;
            }
        }
        found = yes;
        below = yes;
    } else {
        // With no hit on the grid the whole range is unchecked, range.high included.
        below = range.high + 1;
    }
    if (below - range.low <= confirmedCents) {
        // An empty result keeps the bisection's value, which is then proven the least, or keeps no
        // value when the grid found none.
        if (const auto least = seeker.LeastIn(range.low, below)) found = least;
    } else {
        result.exact = false;
    }
    result.value = found;
    seeker.Report(result);
    return result;
}

}  // namespace

GoalSeekRange DefaultGoalSeekRange(Lever lever) {
    if (LeverIsAmount(lever)) return {0, 200'000};

    return {0, 100};
}

GoalSeekResult SeekGoal(const Scenario& base, const Goal& goal, Lever lever, GoalSeekRange range,
                        int threads, long long confirmedCents) {
    Seeker seeker(base, goal, lever, threads);
    // An inverted range gives no value and zero runs, with exact left true.
    if (range.high < range.low) return GoalSeekResult{};
    return LeverIsAmount(lever) ? SeekAmount(seeker, range, confirmedCents)
                                : SeekWhole(seeker, range);
}

}  // namespace miretan
