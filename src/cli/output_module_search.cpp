// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_module_search.h"

namespace miretan {

// Lists the folders to look in for a module, in order: the executable's own, then fromBin under
// it, or only the configured one when the executable's folder is unknown.
std::vector<std::string> ModuleSearchFolders(const std::string& executableFolder,
                                             const std::string& fromBin,
                                             const std::string& configured) {
    if (executableFolder.empty()) return {configured};
    return {executableFolder, executableFolder + "/" + fromBin};
}

}  // namespace miretan
