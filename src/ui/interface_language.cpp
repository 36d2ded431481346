// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_language.h"

#include <QApplication>
#include <QSettings>

namespace miretan {
namespace {

// Applies the interface language and keeps the choice in QSettings. ChooseLanguage stores a
// language code under this key, and StartLanguage reads it back at the next start.
const QString kLanguageKey = QStringLiteral("interface/language");

}  // namespace

void UseRussian(QApplication&) { UseLanguage(Language::Russian); }

Language StartLanguage() {
    const QSettings settings;
    const QString chosen = settings.value(kLanguageKey).toString();
    // A missing or unrecognised code yields no language and falls through to the system's.
    if (const auto language = LanguageNamed(chosen.toStdString())) return *language;
    return SystemLanguage();
}

void UseStartLanguage() { UseLanguage(StartLanguage()); }

void ChooseLanguage(Language language) {
    UseLanguage(language);
    QSettings settings;
    settings.setValue(kLanguageKey, LanguageCode(language));
}

}  // namespace miretan
