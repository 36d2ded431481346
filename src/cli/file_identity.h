// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether two of the plan command's file names are one file, so that one output cannot replace
// another output or a file the command reads.

#include <optional>
#include <string>

#include "cli/usage_error.h"

namespace miretan {

struct PlanOptions;

// True when both names reach one file: the same file (device and inode, so hard links and
// symbolic links count) when both exist, else the same absolute path once symbolic links are
// followed and "." and ".." are resolved.
bool SameFile(const std::string& a, const std::string& b);

// A usage error when two of --xlsx, --pdf and --save-scenario name one file, or one of them
// names the file of --scenario or of --compare. --save-scenario onto the --scenario file is
// allowed: it writes a plan back where it was read, which is what it is for.
std::optional<EUsageError> CheckDistinctFiles(const PlanOptions& options);

}  // namespace miretan
