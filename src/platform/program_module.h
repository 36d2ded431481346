// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts that need large libraries (the workbook writer, the report) live in loadable modules, so
// that the window and the plan command start without those libraries and load them only when
// one of those parts is used. A module "NAME" is the file "NAME.so" ("NAME.dll") beside the
// running executable (a build tree), else in the module folder <libdir>/miretan of the
// installation the executable belongs to (module_search.h); it exports extern "C" entry points.
// A loaded module stays loaded until the process ends.

#include <string>

namespace miretan::platform {

// The file name of the module `name` on this system ("NAME.so", "NAME.dll").
std::string ProgramModuleFile(const std::string& name);

// The address of `entryPoint` in the module `name`, or nullptr with `error` set to one line
// (without a closing full stop) saying which module is missing or broken and where it was looked
// for; `found`, when given, tells whether the module's file was there (then it could not be
// loaded or lacks the entry point). std::bad_alloc when there is no memory to map the module.
void* LoadProgramModule(const std::string& name, const char* entryPoint, std::string& error,
                        bool* found = nullptr);

// The same, typed: Function is the entry point's function type.
template <typename Function>
Function* LoadProgramEntry(const std::string& name, const char* entryPoint, std::string& error,
                           bool* found = nullptr) {
    return reinterpret_cast<Function*>(LoadProgramModule(name, entryPoint, error, found));
}

}  // namespace miretan::platform
