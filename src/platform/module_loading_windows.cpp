// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "platform/module_loading.h"
#include "platform/wide_text.h"

namespace miretan::platform {

// Finds the program's folder from its full path and loads modules, converting between UTF-8 and
// the system's UTF-16 at the boundary.
std::string ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A truncated path returns the full buffer size, so only a smaller length is complete.
        // With 260 characters, a result of 260 doubles the buffer to 520 and asks again.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // The folder comes back without its last separator: C:\app\bin\x.exe gives C:\app\bin.
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::string() : Utf8FromWide(path.substr(0, slash));
}

void* LoadModule(const std::string& path, std::string& error) {
    // The module's own DLLs are looked for beside it, not only beside the program.
    HMODULE module =
        LoadLibraryExW(WideFromUtf8(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) error = path + ": error " + std::to_string(GetLastError());
    return reinterpret_cast<void*>(module);
}

void* FindSymbol(void* module, const char* symbol) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), symbol));
}

}  // namespace miretan::platform
