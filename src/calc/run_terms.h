// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value of a run with the node that stands for it in the run's observer (-1 without one). The
// run's arithmetic on terms is that of checked_arithmetic.h; RunContext adds the nodes.

#include <cstdint>

#include "model/numeric_text.h"

namespace miretan {

struct IntTerm {
    int32_t value = 0;
    int node = -1;
};

struct DecTerm {
    Extended value = 0;
    int node = -1;

    DecTerm() = default;
    DecTerm(Extended v, int n) : value(v), node(n) {}
    explicit DecTerm(Extended v) : value(v) {}
    // An integer in a decimal operation is converted exactly, as the evaluator of a tree does.
    DecTerm(IntTerm integer) : value(static_cast<Extended>(integer.value)), node(integer.node) {}
};

}  // namespace miretan
