// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "report/translated_words.h"

namespace miretan {

QString ApplicationTitle() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty()) return QStringLiteral("Miretan");
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void ShowErrorBox(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), TranslatedErrorText(error),
                    QMessageBox::Ok, parent);
    box.exec();
}

bool ShowErrorBoxOffering(QWidget* parent, const std::exception& error, const QString& action) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), TranslatedErrorText(error),
                    QMessageBox::Ok, parent);
    QPushButton* offered = box.addButton(action, QMessageBox::ActionRole);
    offered->setObjectName(QStringLiteral("ErrorBoxActionButton"));
    // Escape and the window's close answer as OK does: with two buttons and neither of them a
    // rejecting one, the box would find no button for them and ignore both.
    box.setEscapeButton(box.button(QMessageBox::Ok));
    box.exec();
    return box.clickedButton() == offered;
}

}  // namespace miretan
