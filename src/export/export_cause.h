// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the export a failure carries only its cause; ExportTableToWorkbook adds the file name.
// The causes are those of every file the program writes (platform/file_causes.h).

#include "platform/file_causes.h"

namespace miretan::exporting {

using EExportCause = platform::EFileCause;
using platform::CauseOfErrno;
using platform::CauseOfFailure;

}  // namespace miretan::exporting
