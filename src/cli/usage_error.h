// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace miretan {

// A bad command line: the message says what is wrong.
struct EUsageError {
    std::string message;
};

// What the command prints on stderr for one: the problem and where to look (exit status 2).
inline std::string UsageErrorText(const EUsageError& error) {
    return "miretan-plan: " + error.message + "\nTry 'miretan-plan --help'.\n";
}

}  // namespace miretan
