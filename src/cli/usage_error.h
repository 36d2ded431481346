// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace miretan {

// A bad command line: the message says what is wrong.
struct UsageError {
    std::string message;
};

}  // namespace miretan
