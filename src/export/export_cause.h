#pragma once
// Inside the export a failure carries only its cause; ExportTableToWorkbook adds the file name.

#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace miretan::exporting {

class ExportCause : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cause for an errno value, worded for the user.
std::string CauseOfErrno(int error);

// The cause for a failed file operation.
std::string CauseOfFailure(const platform::FileFailure& failure);

}  // namespace miretan::exporting
