// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the programs look for their modules, in order. A program uses the modules of the tree it
// was started from: its own folder (a build tree keeps the modules beside each program that
// loads them), then the installation it belongs to (`fromBin`, the module folder relative to the
// programs' folder). The configured installed folder is looked in only when the system does not
// say where the program is, so a build tree's program — or a copy of it in a test — never loads
// a module that `cmake --install` put elsewhere.

#include <string>
#include <vector>

namespace miretan::platform {

std::vector<std::string> ModuleSearchFolders(const std::string& executableFolder,
                                             const std::string& fromBin,
                                             const std::string& configured);

}  // namespace miretan::platform
