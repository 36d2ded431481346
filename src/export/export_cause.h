#pragma once
// Inside the export a failure carries only its cause; ExportTableToWorkbook adds the file name.

#include <stdexcept>
#include <string>

namespace miretan::exporting {

class ExportCause : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cause for an errno value, worded for the user.
std::string CauseOfErrno(int error);

}  // namespace miretan::exporting
