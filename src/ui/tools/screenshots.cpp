// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the calculation page (after a run with the default inputs), the settings page, the
// chart page of that run and the About window into PNG files, as the window draws them:
//   QT_QPA_PLATFORM=offscreen miretan-screenshots docs/screenshots

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdio>

#include "ui/about_window.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: miretan-screenshots FOLDER\n");
        return 2;
    }
    miretan::ApplyLook(application);
    miretan::UseRussian(application);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    miretan::AboutWindow about;
    miretan::MainWindow window(about);
    window.show();
    window.OnCalculate();
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    bool ok = true;
    const QStringList names{QStringLiteral("page1"), QStringLiteral("page2"),
                            QStringLiteral("chart")};
    for (int page = 0; page < pages->count() && page < names.size(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        ok = window.grab().save(folder.filePath(names[page] + QStringLiteral(".png"))) && ok;
    }
    about.show();
    QApplication::processEvents();
    ok = about.grab().save(folder.filePath(QStringLiteral("about.png"))) && ok;
    about.hide();
    // The calculation page once more in English, as «Язык / Language» switches it.
    miretan::UseLanguage(miretan::Language::English);
    pages->setCurrentIndex(0);
    QApplication::processEvents();
    ok = window.grab().save(folder.filePath(QStringLiteral("page1-en.png"))) && ok;
    if (!ok) std::fprintf(stderr, "could not write the screenshots\n");
    return ok ? 0 : 1;
}
