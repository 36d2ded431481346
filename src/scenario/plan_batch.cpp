// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/plan_batch.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace miretan {

int DefaultThreadCount() {
    if (const char* text = std::getenv("MIRETAN_THREADS")) {
        const int value = std::atoi(text);
        if (value > 0) return value;
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void RunPlanBatch(const Scenario& base, std::size_t count, int threads,
                  const std::function<void(std::size_t, Scenario&)>& prepare,
                  const std::function<void(std::size_t, const PlanRunner&, bool)>& collect) {
    const std::size_t workers =
        std::min<std::size_t>(std::max(1, threads), std::max<std::size_t>(count, 1));
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        try {
            PlanRunner runner(base);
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
    if (workers == 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        for (std::size_t t = 0; t < workers; ++t) pool.emplace_back(work);
        for (std::thread& thread : pool) thread.join();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace miretan
