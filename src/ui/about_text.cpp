// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_text.h"

#include <QCoreApplication>
#include <QUrl>

#include "ui/site_addresses.h"

namespace miretan {

namespace {

// A web address as people write it: the host alone.
QString Shown(const QString& address) {
    const QString host = QUrl(address).host();
    // A text without a scheme parses as a path with no host; it is then shown as given, not as a
    // blank line.
    return host.isEmpty() ? address : host;
}

}  // namespace

// The texts are translated at each call, so asking again after a language change gives the new
// ones; the mail address bypasses translation.
QStringList AboutLines() {
    return {
        QCoreApplication::translate("AboutWindow", "Над программой работали - "),
        QCoreApplication::translate("AboutWindow", "Команда Miretan"),
        Shown(SiteAddress2()),
        Shown(SiteAddress1()),
        QCoreApplication::translate("AboutWindow", "По вопросам сотрудничества с "),
        QCoreApplication::translate("AboutWindow", "компанией "),
        QCoreApplication::translate("AboutWindow", "обращайтесь по эл.почте "),
        QStringLiteral("info@example.org"),
        QCoreApplication::translate("AboutWindow", "Успешного бизнеса!"),
    };
}

}  // namespace miretan
