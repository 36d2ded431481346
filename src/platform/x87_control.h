// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87 control word decides the precision and rounding of every long double operation.
// Linux starts a process at 64-bit precision and rounding to nearest; Windows' convention starts
// programs and threads at 53 bits, and a caller may have changed either. The run's figures must
// not depend on that, so the run holds this guard.

#include <cstdint>

namespace miretan::platform {

uint16_t ReadX87ControlWord();
void WriteX87ControlWord(uint16_t word);

// Precision 64 bits and rounding to nearest while it lives; the caller's control word after.
// The exception masks stay as the caller had them.
class X87PrecisionGuard {
public:
    X87PrecisionGuard();
    ~X87PrecisionGuard();
    X87PrecisionGuard(const X87PrecisionGuard&) = delete;
    X87PrecisionGuard& operator=(const X87PrecisionGuard&) = delete;

private:
    uint16_t saved_;
};

}  // namespace miretan::platform
