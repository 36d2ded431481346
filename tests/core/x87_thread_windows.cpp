// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/x87_control.h"
#include "x87_thread.h"

namespace miretan::testing {
namespace {

// Lives on the caller's stack and reaches the thread by pointer: `work` goes in, `started` comes
// back.
struct Job {
    const std::function<void()>* work;
    uint16_t started = 0;
};

DWORD WINAPI RunJob(void* argument) {
    Job& job = *static_cast<Job*>(argument);
    job.started = platform::ReadX87ControlWord();
    // The word is written only when the system gave something other than 53 bits to nearest, and
    // then its other bits are kept.
    if ((job.started & kX87PrecisionAndRounding) != kX87Precision53Nearest)
        platform::WriteX87ControlWord(static_cast<uint16_t>(
            (job.started & ~kX87PrecisionAndRounding) | kX87Precision53Nearest));
    (*job.work)();
    return 0;
}

}  // namespace

// CreateThread, not std::thread: MinGW's winpthreads resets a new thread's word to 64 bits.
uint16_t RunOnThreadAt53Bits(const std::function<void()>& work) {
    Job job{&work};
    HANDLE thread = CreateThread(nullptr, 0, RunJob, &job, 0, nullptr);
    if (!thread) return 0;
    // The wait has no time limit because the thread uses `job` and `work` until it ends.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return job.started;
}

}  // namespace miretan::testing
