// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_text.h"

#include <QUrl>

#include "ui/site_addresses.h"

namespace miretan {

namespace {

// A web address as people write it: the host alone.
QString Shown(const QString& address) {
    const QString host = QUrl(address).host();
    return host.isEmpty() ? address : host;
}

}  // namespace

QStringList AboutLines() {
    return {
        QStringLiteral("Над программой работали - "),
        QStringLiteral("Команда Miretan"),
        Shown(SiteAddress2()),
        Shown(SiteAddress1()),
        QStringLiteral("По вопросам сотрудничества с "),
        QStringLiteral("компанией "),
        QStringLiteral("обращайтесь по эл.почте "),
        QStringLiteral("info@example.org"),
        QStringLiteral("Успешного бизнеса!"),
    };
}

}  // namespace miretan
