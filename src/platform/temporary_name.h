// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the writer's temporary files: ".~" + the target's name (cut to 100 bytes on a
// character boundary, so that the whole name stays far below the 255 bytes a file name may
// have) + ".miretan-" + ten random characters of a-z and 0-9 + ".tmp". A user sees what it was
// for; the next writer into the folder recognises one left behind.

#include <string>
#include <string_view>

namespace miretan::platform {

std::string TemporaryNameFor(std::string_view targetName);

bool IsTemporaryName(std::string_view name);

}  // namespace miretan::platform
