// SPDX-License-Identifier: GPL-3.0-or-later
// Signals on Windows: a console's Ctrl+C ends the program without running a cleanup here; what
// it leaves, the next writer into that folder removes (stale_temporaries.h).

#include "platform/interrupt_cleanup.h"

namespace miretan::platform {

InterruptCleanup::InterruptCleanup() = default;
InterruptCleanup::~InterruptCleanup() = default;
InterruptsDeferred::InterruptsDeferred() : previous_() {}
InterruptsDeferred::~InterruptsDeferred() = default;

int ArmRemoval(int, const std::string&, RemovalFunction) { return -1; }
void DisarmRemoval(int) {}
void UnlinkEntry(int, const char*) {}

}  // namespace miretan::platform
