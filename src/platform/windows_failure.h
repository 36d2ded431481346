// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows' error codes in the terms of EFileFailure (Windows only).

#include "platform/files.h"

namespace miretan::platform {

EFileFailure FailureOfWindowsCode(unsigned long code);
EFileFailure LastWindowsFailure();  // of GetLastError()

}  // namespace miretan::platform
