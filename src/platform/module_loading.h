// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a module (a shared library) at run time: dlopen on POSIX, LoadLibraryW on Windows.

#include <string>

namespace miretan::platform {

// The folder of the running program (UTF-8), or "" when the system does not say.
std::string ExecutableFolder();

// Loads the module at `path` (UTF-8) and keeps it loaded; nullptr and the system's reason in
// `error` when it cannot be loaded.
void* LoadModule(const std::string& path, std::string& error);

// The address of `symbol` in a loaded module, or nullptr.
void* FindSymbol(void* module, const char* symbol);

}  // namespace miretan::platform
