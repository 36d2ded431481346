#include "cli/output_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <vector>

namespace miretan {

namespace {

// The folder of the running executable, from the kernel's link (argv[0] may be relative or a
// name found on PATH).
std::string ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string executable(path, static_cast<size_t>(length));
    const size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

// The dynamic loader's messages when mmap or malloc failed (glibc keeps no errno for them).
bool NoMemory(const std::string& cause) {
    constexpr std::array<const char*, 4> kSigns = {
        "failed to map segment", "cannot map zero-fill pages", "annot allocate memory",
        "cannot create shared object descriptor"};
    return std::ranges::any_of(
        kSigns, [&](const char* sign) { return cause.find(sign) != std::string::npos; });
}

}  // namespace

void* LoadOutputModule(const std::string& name, const char* entryPoint, std::string& error,
                       bool* found) {
    if (found) *found = false;
    std::vector<std::string> folders;
    if (const std::string here = ExecutableFolder(); !here.empty()) {
        folders.push_back(here);
        folders.push_back(here + "/" + MIRETAN_MODULE_DIR_FROM_BIN);
    }
    if (folders.empty() || folders.back() != MIRETAN_MODULE_DIR)
        folders.emplace_back(MIRETAN_MODULE_DIR);

    std::string looked;
    for (const std::string& folder : folders) {
        std::string file = folder;
        file.append("/").append(name).append(".so");
        if (access(file.c_str(), F_OK) != 0) {
            if (!looked.empty()) looked += ", ";
            looked += folder;
            continue;
        }
        if (found) *found = true;
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const std::string cause = dlerror();
            // No room to map the module or its libraries is running out of memory, as elsewhere.
            if (NoMemory(cause)) throw std::bad_alloc();
            error = "the module ";
            error.append(file).append(" could not be loaded: ").append(cause);
            return nullptr;
        }
        void* entry = dlsym(module, entryPoint);
        if (!entry) error = "the module " + file + " has no entry point " + entryPoint;
        return entry;
    }
    error = "the module " + name + ".so was not found (looked in " + looked + ")";
    return nullptr;
}

}  // namespace miretan
