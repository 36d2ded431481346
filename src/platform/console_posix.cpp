// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

#include <csignal>

namespace miretan::platform {

// Copies the arguments after argv[0] byte for byte and has SIGXFSZ ignored process-wide; argc must
// be at least 1.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void UseBinaryStandardStreams() {}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace miretan::platform
