// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module_search.h"

namespace miretan::platform {

// Builds the search list: "/opt/x/bin" with "../lib" gives "/opt/x/bin" and "/opt/x/bin/../lib";
// the configured folder is used alone or not at all.
std::vector<std::string> ModuleSearchFolders(const std::string& executableFolder,
                                             const std::string& fromBin,
                                             const std::string& configured) {
    if (executableFolder.empty()) return {configured};
    return {executableFolder, executableFolder + "/" + fromBin};
}

}  // namespace miretan::platform
