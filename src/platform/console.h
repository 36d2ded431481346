// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A console program's start: its arguments and its standard streams.

#include <string>
#include <vector>

namespace miretan::platform {

// The arguments after the program's name, in UTF-8. On Windows argv holds the ANSI code page's
// rendering («абв» becomes «???», a full-width «１» becomes «1»), so the UTF-16 command line
// is read instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output and error pass bytes unchanged: Windows' text mode would turn every "\n"
// into "\r\n" (and CSV's "\r\n" into "\r\r\n").
void UseBinaryStandardStreams();

// A write beyond a file-size limit fails (EFBIG) instead of SIGXFSZ ending the program. Windows
// has no such signal.
void IgnoreFileSizeSignal();

}  // namespace miretan::platform
