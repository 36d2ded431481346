// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/temporary_name.h"

#include "platform/random_name.h"

namespace miretan::platform {
namespace {

// Wraps a target's name into a temporary file's name, and recognises such names by the prefix and
// a 23-byte tail (9 + 10 + 4).
constexpr std::string_view kPrefix = ".~";
constexpr std::string_view kMarker = ".miretan-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kKeptNameBytes = 100;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string TemporaryNameFor(std::string_view targetName) {
    // A cut inside a character moves back to its first byte: with a two-byte character at offsets
    // 99 and 100, 100 becomes 99.
    std::size_t kept = std::min(targetName.size(), kKeptNameBytes);
    while (kept > 0 && kept < targetName.size() && IsContinuationByte(targetName[kept])) --kept;
    std::string name(kPrefix);
    name += targetName.substr(0, kept);
    name += kMarker;
    name += RandomNamePart();
    name += kSuffix;
    return name;
}

bool IsTemporaryName(std::string_view name) {
    const std::size_t tail = kMarker.size() + kRandomPartLength + kSuffix.size();
    if (name.size() <= kPrefix.size() + tail) return false;  // the target's name is never empty
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
    // The marker is looked for at this fixed place only, since the target's name may contain it
    // too.
    const std::string_view end = name.substr(name.size() - tail);
    return end.starts_with(kMarker) &&
           IsRandomNamePart(end.substr(kMarker.size(), kRandomPartLength));
}

}  // namespace miretan::platform
