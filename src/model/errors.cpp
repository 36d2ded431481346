#include "errors.h"

namespace miretan {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string ErrorBoxText(const std::exception& error) { return ErrorBoxText(error.what()); }

}  // namespace miretan
