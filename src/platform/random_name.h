// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random part of the names of temporary files and folders: ten characters of a-z and 0-9.

#include <cstddef>
#include <string>
#include <string_view>

namespace miretan::platform {

inline constexpr std::size_t kRandomPartLength = 10;

std::string RandomNamePart();

// Whether `text` is such a part.
bool IsRandomNamePart(std::string_view text);

}  // namespace miretan::platform
