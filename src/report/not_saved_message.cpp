// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/not_saved_message.h"

#include <QCoreApplication>
#include <new>

#include "report/translated_words.h"

namespace miretan {

// Words the failure to save a file; the overload for exceptions picks the cause and passes it to
// this one.
QString NotSavedMessage(const QString& path, const QString& cause) {
    // Both values go into one arg call, so a "%2" inside the path is not replaced by the cause.
    return QCoreApplication::translate("FileErrors", "Файл \"%1\" не сохранён: %2")
        .arg(path, cause);
}

QString NotSavedMessage(const QString& path, const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return NotSavedMessage(path,
                               QCoreApplication::translate("FileErrors", "не хватает памяти"));
    return NotSavedMessage(path, TranslatedMessage(failure));
}

}  // namespace miretan
