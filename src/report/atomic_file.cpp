// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/atomic_file.h"

#include <QCoreApplication>

#include <new>
#include <string>

#include "platform/atomic_file.h"
#include "report/translated_words.h"

namespace miretan {
namespace {

// What the check found, carried out of the writer to be the cause.
struct Refused {
    QString cause;
};

}  // namespace

QString WriteFileAtomically(const QString& path, const QByteArray& bytes,
                            const ContentCheck& check) {
    try {
        platform::WriteFileAtomically(
            path.toStdString(), std::string_view(bytes.constData(), bytes.size()),
            [&check](std::string_view written) {
                // An empty check accepts whatever was written.
                if (!check) return;
                QString problem =
                    check(QByteArray(written.data(), static_cast<qsizetype>(written.size())));
                // The callback returns nothing, so a throw is its way to refuse. Refused has no
                // base class, which keeps it apart from the other failures caught below.
                if (!problem.isEmpty()) throw Refused{std::move(problem)};
            });
        return {};
    } catch (const Refused& refused) {
        return refused.cause;
    } catch (const platform::FileCause& cause) {
        return TranslatedString(cause.GetWords());
    } catch (const std::bad_alloc&) {
        // Exceptions of other types pass through to the caller.
        return QCoreApplication::translate("FileErrors", "не хватает памяти");
    }
}

QString NotSavedMessage(const QString& path, const QString& cause) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not taken
    // for the cause's place.
    return QCoreApplication::translate("FileErrors", "Файл \"%1\" не сохранён: %2")
        .arg(path, cause);
}

}  // namespace miretan
