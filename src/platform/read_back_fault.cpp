// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/read_back_fault.h"

#include <utility>

namespace miretan::platform {
namespace {

// Live faults form a per-thread stack linked through `outer_`, so they must end in reverse order,
// on the thread that made them.
thread_local ReadBackFault* current = nullptr;

}  // namespace

ReadBackFault::ReadBackFault(Alteration alter) : alter_(std::move(alter)), outer_(current) {
    current = this;
}

ReadBackFault::~ReadBackFault() { current = outer_; }

void ReadBackFault::Apply(std::string& readBack) {
    // An empty alteration still hides the outer fault.
    if (current && current->alter_) current->alter_(readBack);
}

}  // namespace miretan::platform
