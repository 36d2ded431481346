// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows' error codes in the terms of FileFailure (Windows only).

#include "platform/files.h"

namespace miretan::platform {

FileFailure FailureOfWindowsCode(unsigned long code);
FileFailure LastWindowsFailure();  // of GetLastError()

}  // namespace miretan::platform
