// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/plan_batch.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

namespace miretan {

namespace {

int CoreCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::thread StartThread(std::function<void()> work) { return std::thread(std::move(work)); }

}  // namespace

int MaxThreadCount() { return 4 * CoreCount(); }

std::optional<int> ParseThreadCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    if (value < 1 || value > MaxThreadCount()) return {};
    return value;
}

int DefaultThreadCount() {
    if (const char* text = std::getenv("MIRETAN_THREADS"))  // NOLINT(concurrency-mt-unsafe)
        if (const auto count = ParseThreadCount(text)) return *count;
    return CoreCount();
}

void RunPlanBatch(const Scenario& base, std::size_t count, int threads,
                  const std::function<void(std::size_t, Scenario&)>& prepare,
                  const std::function<void(std::size_t, const PlanRunner&, bool)>& collect,
                  const BatchThreadStart& start) {
    const std::size_t workers =
        std::min<std::size_t>(std::max(1, threads), std::max<std::size_t>(count, 1));
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    // The runners outlive their threads and go once every thread has ended: a runner freed
    // while the others still run hands its memory back to the system, and that makes every
    // running thread wait, one runner after the other.
    std::vector<std::unique_ptr<PlanRunner>> runners(workers);
    std::atomic<std::size_t> nextRunner{0};
    auto work = [&] {
        try {
            std::unique_ptr<PlanRunner>& own = runners[nextRunner++];
            own = std::make_unique<PlanRunner>(base);
            PlanRunner& runner = *own;
            for (std::size_t i = next++; i < count && !failed; i = next++) {
                prepare(i, runner.Edit());
                const bool completed = runner.Run();
                collect(i, runner, completed);
            }
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
            failed = true;
        }
    };
    // Every thread is joined before this returns, also when starting one more failed: a
    // joinable std::thread destroyed would end the program.
    std::vector<std::thread> pool;
    pool.reserve(workers - 1);
    const BatchThreadStart startOne = start ? start : StartThread;
    for (std::size_t t = 1; t < workers; ++t) {
        try {
            pool.push_back(startOne(work));
        } catch (const std::system_error&) {
            break;  // the threads running, and this one, share the plans left
        }
    }
    work();
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace miretan
