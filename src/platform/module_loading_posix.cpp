// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/module_loading.h"

namespace miretan::platform {

// Finds the program's folder through the /proc/self/exe link and wraps dlopen and dlsym; an
// unreadable link gives "".
std::string ExecutableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

void* LoadModule(const std::string& path, std::string& error) {
    // RTLD_NOW makes an unresolved function fail the load here, not at its first call.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) error = ::dlerror();
    return module;
}

void* FindSymbol(void* module, const char* symbol) { return ::dlsym(module, symbol); }

}  // namespace miretan::platform
