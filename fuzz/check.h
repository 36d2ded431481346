// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failed check in a fuzz target: prints what differed and aborts, which libFuzzer reports as
// a finding with the input saved.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace miretan::fuzzing {

// The text with every byte outside printable ASCII escaped, so that a finding reads plainly.
inline std::string Shown(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out + "\"";
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "\nFINDING: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

}  // namespace miretan::fuzzing
