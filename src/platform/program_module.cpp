// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_module.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/module_loading.h"
#include "platform/module_search.h"

namespace miretan::platform {

namespace {

// The dynamic loader's messages when mmap or malloc failed (glibc keeps no errno for them).
bool NoMemory(const std::string& cause) {
    // The missing first letter lets "annot allocate memory" match both "Cannot" and "cannot".
    constexpr std::array<const char*, 4> kSigns = {
        "failed to map segment", "cannot map zero-fill pages", "annot allocate memory",
        "cannot create shared object descriptor"};
    return std::ranges::any_of(
        kSigns, [&](const char* sign) { return cause.find(sign) != std::string::npos; });
}

}  // namespace

std::string ProgramModuleFile(const std::string& name) { return name + MIRETAN_MODULE_SUFFIX; }

// The first folder that has the file decides: if it fails to load or lacks the entry point, later
// folders are not tried. `found` lets the caller tell an absent module from a broken one, and
// `error` is written only when nullptr is returned.
void* LoadProgramModule(const std::string& name, const char* entryPoint, std::string& error,
                        bool* found) {
    if (found) *found = false;
    const std::vector<std::string> folders =
        ModuleSearchFolders(ExecutableFolder(), MIRETAN_MODULE_DIR_FROM_BIN, MIRETAN_MODULE_DIR);

    std::string looked;
    for (const std::string& folder : folders) {
        std::string file = folder;
        file.append("/").append(ProgramModuleFile(name));
        // With an error code, exists() does not throw for a folder it cannot examine; that folder
        // counts as lacking the module.
        std::error_code missing;
        // A path built from char8_t is read as UTF-8 on every system; from plain char, Windows
        // would use the ANSI code page.
        if (!std::filesystem::exists(std::filesystem::path(std::u8string(file.begin(), file.end())),
                                     missing)) {
            if (!looked.empty()) looked += ", ";
            looked += folder;
            continue;
        }
        if (found) *found = true;
        std::string cause;
        void* module = LoadModule(file, cause);
        if (!module) {
            // No room to map the module or its libraries is running out of memory, as elsewhere.
            if (NoMemory(cause)) throw std::bad_alloc();
            error = "the module ";
            error.append(file).append(" could not be loaded: ").append(cause);
            return nullptr;
        }
        void* entry = FindSymbol(module, entryPoint);
        // The module stays loaded even without the entry point, and `found` stays true.
        if (!entry) error = "the module " + file + " has no entry point " + entryPoint;
        return entry;
    }
    // Reached only when no folder had the file, so `looked` names them all.
    error = "the module " + ProgramModuleFile(name) + " was not found (looked in " + looked + ")";
    return nullptr;
}

}  // namespace miretan::platform
