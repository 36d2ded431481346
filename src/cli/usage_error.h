#pragma once

#include <string>

namespace miretan {

// A bad command line: the message says what is wrong.
struct UsageError {
    std::string message;
};

}  // namespace miretan
