// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x87_control.h"

namespace miretan::platform {
namespace {

constexpr uint16_t kPrecisionBits = 0x0300;  // 00 24 bits, 10 53 bits, 11 64 bits
constexpr uint16_t kRoundingBits = 0x0C00;   // 00 to nearest, 01 down, 10 up, 11 toward zero

}  // namespace

// GCC on Linux and MinGW alike; long double is refused unless it is the x87 type, so the
// x87 unit is always there.
uint16_t ReadX87ControlWord() {
    uint16_t word = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

void WriteX87ControlWord(uint16_t word) { __asm__ __volatile__("fldcw %0" : : "m"(word)); }

X87PrecisionGuard::X87PrecisionGuard() : saved_(ReadX87ControlWord()) {
    WriteX87ControlWord(static_cast<uint16_t>((saved_ & ~kRoundingBits) | kPrecisionBits));
}

X87PrecisionGuard::~X87PrecisionGuard() { WriteX87ControlWord(saved_); }

}  // namespace miretan::platform
