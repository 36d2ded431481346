// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outputs that need large libraries (the workbook writer, a report) live in loadable modules, so
// that a plain table run loads none of those libraries and starts fast. A module "NAME" is the
// file "NAME.so" beside the running executable (a build tree), else in the module folder
// <libdir>/miretan of the installation the executable belongs to (output_module_search.h); it
// exports one extern "C" entry point. A loaded module stays loaded until the process ends.

#include <string>

namespace miretan {

// The address of `entryPoint` in the module `name`, or nullptr with `error` set to one line
// (without a closing full stop) saying which module is missing or broken and where it was looked
// for; `found`, when given, tells whether the module's file was there (then it could not be
// loaded or lacks the entry point). std::bad_alloc when there is no memory to map the module.
void* LoadOutputModule(const std::string& name, const char* entryPoint, std::string& error,
                       bool* found = nullptr);

// The same, typed: Function is the entry point's function type.
template <typename Function>
Function* LoadOutputEntry(const std::string& name, const char* entryPoint, std::string& error,
                          bool* found = nullptr) {
    return reinterpret_cast<Function*>(LoadOutputModule(name, entryPoint, error, found));
}

}  // namespace miretan
