// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 and Windows' UTF-16 (Windows only).

#include <string>
#include <string_view>

namespace miretan::platform {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace miretan::platform
