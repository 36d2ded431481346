// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_file.h"

#include "main_window.h"

#include <QCoreApplication>

namespace miretan {

// QSettings and QStandardPaths build their places from these names, so call this before either is
// used.
void NameTheProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Miretan"));
    QCoreApplication::setApplicationName(QStringLiteral("miretan"));
}

void StartWindow(MainWindow& window, const QStringList& arguments) {
    if (!window.OfferRecovery()) OpenStartFile(window, arguments);
}

bool OpenStartFile(MainWindow& window, const QStringList& arguments) {
    // The first argument is the program itself; an empty name counts as none.
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) return false;
    return window.OpenScenarioFile(arguments.at(1));
}

}  // namespace miretan
