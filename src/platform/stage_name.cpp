// SPDX-License-Identifier: GPL-3.0-or-later
// The names of an older export's stage folders (stage_removal.h).
#include <cstddef>
#include <cstring>

#include "platform/stage_removal.h"

namespace miretan::platform {
namespace {

// Recognises a stage folder's name by its length, prefix, random middle and suffix, checked in
// that order.
constexpr char Prefix[] = ".~miretan-";
constexpr char Suffix[] = ".tmp";
constexpr std::size_t RandomLength = 10;

}  // namespace

bool IsStageName(const char* name) {
    // sizeof counts the closing null, hence the minus one: 11 - 1 = 10.
    const std::size_t prefix = sizeof Prefix - 1;
    const std::size_t suffix = sizeof Suffix - 1;
    // Demands 10 + 10 + 4 = 24 bytes, which keeps the indexing below inside the string.
    if (std::strlen(name) != prefix + RandomLength + suffix) return false;
    if (std::strncmp(name, Prefix, prefix) != 0) return false;
    for (std::size_t i = prefix; i < prefix + RandomLength; ++i)
        if (!((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9')))
            return false;
    return std::strcmp(name + prefix + RandomLength, Suffix) == 0;
}

}  // namespace miretan::platform
