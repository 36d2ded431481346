// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface's language. Russian is the language the texts are written in; English comes from
// the translation built into the resources (translations/miretan_en.ts). Switching installs the
// program's and Qt's own texts for the language and makes its locale the default (the file
// dialogs' dates); every open window is told through QEvent::LanguageChange.

#include <QString>
#include <optional>
#include <string_view>

namespace miretan {

enum class Language { Russian, English };

// "ru" or "en"; anything else is no language.
std::optional<Language> LanguageNamed(std::string_view code);
QString LanguageCode(Language language);

// The desktop's interface language when there is a translation for it, Russian otherwise.
Language SystemLanguage();

// Needs a QCoreApplication. Installing the language already in use changes nothing.
void UseLanguage(Language language);
Language CurrentLanguage();

}  // namespace miretan
