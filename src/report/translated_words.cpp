// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/translated_words.h"

#include <QCoreApplication>

#include "model/errors.h"
#include "report/plan_text.h"

namespace miretan {

// Words the core's messages in the interface's language: patterns go through Qt's translator with
// their context and disambiguation, literal texts go through PlanText, and WordedText joins the
// pieces. The exception functions take this path for errors that carry words and use what() or the
// plain ErrorBoxText for others.
std::string TranslatedText(const Words& words) {
    static const Wording translated{
        [](const Phrase& phrase) {
            return QCoreApplication::translate(phrase.context, phrase.pattern,
                                               phrase.disambiguation)
                .toStdString();
        },
        [](const std::string& text) { return PlanText(text).toStdString(); }};
    return WordedText(words, translated);
}

QString TranslatedString(const Words& words) {
    return QString::fromStdString(TranslatedText(words));
}

QString TranslatedMessage(const std::exception& error) {
    if (const auto* worded = dynamic_cast<const WordedError*>(&error))
        return TranslatedString(worded->GetWords());
    return QString::fromStdString(error.what());
}

QString TranslatedErrorText(const std::exception& error) {
    // ErrorBoxText is applied after translation, so it works on the translated message.
    if (const auto* worded = dynamic_cast<const WordedError*>(&error))
        return QString::fromStdString(ErrorBoxText(TranslatedText(worded->GetWords())));
    return QString::fromStdString(ErrorBoxText(error));
}

}  // namespace miretan
