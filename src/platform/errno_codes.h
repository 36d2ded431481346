// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// errno values POSIX has and Windows' C library lacks. Where a system lacks one, it stands for
// a value no call sets (errno values are positive), so a switch can name it everywhere.

#include <cerrno>

namespace miretan::platform {

#ifdef EDQUOT
inline constexpr int kErrnoQuotaExceeded = EDQUOT;  // the user's disk quota is used up
#else
inline constexpr int kErrnoQuotaExceeded = -1;
#endif

}  // namespace miretan::platform
