// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/interface_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace miretan {
namespace {

// Holds the interface language and its translators as state shared by the whole process.
// UseLanguage changes that state: it sets the default locale, drops the old translators and
// installs new ones through Install. LanguageNamed and SystemLanguage only turn a code or the
// desktop's preferences into a Language.
Language current = Language::Russian;
// The application the texts were installed in: a new one (the plan command's report module
// makes one per output) starts without them.
QPointer<QCoreApplication> installedIn;
// The translators are children of the application and die with it; QPointer then turns null, so
// Drop does not delete them twice.
QPointer<QTranslator> programTexts;
QPointer<QTranslator> qtTexts;

QLocale LocaleOf(Language language) {
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Russian, QLocale::Russia);
}

void Drop(QPointer<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// Installed only when it loads: a missing file leaves the source texts.
QPointer<QTranslator> Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The file name is joined from name, underscore and locale, with shorter forms tried as well:
    // qtbase with Russian finds qtbase_ru.qm.
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view code) {
    // The match is exact: "EN" or "en_US" gives nullopt.
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language SystemLanguage() {
    // The list is in order of preference and the first match wins: German, English, Russian gives
    // English.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::Russian) return Language::Russian;
        if (locale.language() == QLocale::English) return Language::English;
    }
    return Language::Russian;
}

void UseLanguage(Language language) {
    // The language alone is not enough to return early: a new application has no translators yet,
    // even when the language is unchanged.
    if (installedIn == QCoreApplication::instance() && language == current) return;
    installedIn = QCoreApplication::instance();
    current = language;
    const QLocale locale = LocaleOf(language);
    QLocale::setDefault(locale);
    Drop(programTexts);
    Drop(qtTexts);
    // Qt's own dialogs and buttons ("Cancel", "Отмена").
    qtTexts = Install(locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (language == Language::English)
        programTexts = Install(locale, QStringLiteral("miretan"), QStringLiteral(":/translations"));
}

Language CurrentLanguage() { return current; }

}  // namespace miretan
