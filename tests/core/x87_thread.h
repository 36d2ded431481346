// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thread at 53-bit precision and rounding to nearest, as Windows starts its threads: on
// Windows a thread of CreateThread as the system starts it (set to 53 bits should the system
// give another word), elsewhere a std::thread that sets the word itself.

#include <cstdint>
#include <functional>

namespace miretan::testing {

// Runs `work` on such a thread and waits for it. Returns the control word the thread started
// with, before anything was set.
uint16_t RunOnThreadAt53Bits(const std::function<void()>& work);

inline constexpr uint16_t kX87PrecisionAndRounding = 0x0F00;
inline constexpr uint16_t kX87Precision53Nearest = 0x0200;

}  // namespace miretan::testing
