// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of signals as a member of a class shared by POSIX and Windows code. Windows' C library
// has no sigset_t (and no signal masks); there it is a placeholder.

#include <signal.h>

namespace miretan::platform {

#ifdef _WIN32
using SignalSet = unsigned long;
#else
using SignalSet = sigset_t;
#endif

}  // namespace miretan::platform
