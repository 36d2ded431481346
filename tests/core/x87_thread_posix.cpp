// SPDX-License-Identifier: GPL-3.0-or-later
#include <thread>

#include "platform/x87_control.h"
#include "x87_thread.h"

namespace miretan::testing {

uint16_t RunOnThreadAt53Bits(const std::function<void()>& work) {
    uint16_t started = 0;
    std::thread thread([&] {
        started = platform::ReadX87ControlWord();
        // Only the precision and rounding bits are replaced; the exception masks stay as the
        // thread got them.
        platform::WriteX87ControlWord(
            static_cast<uint16_t>((started & ~kX87PrecisionAndRounding) | kX87Precision53Nearest));
        work();
    });
    // The thread writes `started` through a reference, so it must end before the return.
    thread.join();
    return started;
}

}  // namespace miretan::testing
