// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

#include <new>

#include "quoted_text.h"

namespace miretan {

std::string ErrorBoxText(std::string_view message) {
    // Messages quote users' texts already; this keeps any other message on one valid line too.
    std::string text = EscapeControls(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string ErrorBoxText(const std::exception& error) {
    // Short enough for the string's own buffer: showing it needs no memory.
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "Out of memory.";
    return ErrorBoxText(error.what());
}

}  // namespace miretan
