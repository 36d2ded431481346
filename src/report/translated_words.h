// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's words (platform/words.h) in the interface's language: each pattern is looked up in
// its context, the arguments are worded the same way and filled in. With the Russian interface
// no translation is installed and the result is the core's own text.

#include <exception>
#include <string>

#include <QString>

#include "platform/words.h"

namespace miretan {

std::string TranslatedText(const Words& words);
QString TranslatedString(const Words& words);

// An exception's message in the interface's language, with the error box's closing full stop:
// a failure with words is worded anew, any other message is shown as ErrorBoxText shows it.
QString TranslatedErrorText(const std::exception& error);
// The same without the full stop.
QString TranslatedMessage(const std::exception& error);

}  // namespace miretan
