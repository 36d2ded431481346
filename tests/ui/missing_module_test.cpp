// SPDX-License-Identifier: GPL-3.0-or-later
// «Экспорт» from a program whose workbook module is missing or is not a module: the error box
// says so in Russian, nothing is written, and the window goes on working. This program is built
// in a folder of its own, without the module copied beside it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "test_support.h"
#include "ui/look.h"
#include "ui/main_window.h"

using miretan::testing::ExportingWindow;
using miretan::testing::ModalCatcher;
using miretan::testing::WindowFixture;

namespace {

// What the module file is, where the program looks for it first.
QString ModulePath() {
#ifdef Q_OS_WIN
    const auto suffix = QStringLiteral(".dll");
#else
    const auto suffix = QStringLiteral(".so");
#endif
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("miretan-plan-xlsx") + suffix);
}

}  // namespace

class MissingModuleTest : public QObject, WindowFixture<ExportingWindow> {
    Q_OBJECT

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        QVERIFY2(!QFile::exists(ModulePath()), qPrintable(ModulePath()));
    }
    void init() {
        OpenWindow();
        ShowWindow();
    }
    void cleanup() {
        CloseWindow();
        QFile::remove(ModulePath());
    }

    void exportSaysWhyTheWorkbookIsNotWritten_data() {
        QTest::addColumn<QByteArray>("moduleFile");  // empty: no file at all
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << QByteArray()
                                 << QStringLiteral(
                                        " не найден рядом с программой. "
                                        "Установите программу заново.");
        QTest::newRow("not a module")
            << QByteArray("not a module\n") << QStringLiteral(" не загружается (");
    }
    void exportSaysWhyTheWorkbookIsNotWritten() {
        QFETCH(QByteArray, moduleFile);
        QFETCH(QString, cause);
        if (!moduleFile.isEmpty()) {
            QFile module(ModulePath());
            QVERIFY(module.open(QIODevice::WriteOnly));
            QCOMPARE(module.write(moduleFile), moduleFile.size());
        }
        QTemporaryDir folder;
        window_->exportName = folder.filePath(QStringLiteral("МП.xlsx"));
        Click("BitBtn3");
        // Twice: a failed load leaves the window as it was, and the next export tries again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            {
                ModalCatcher catcher([&](QWidget& modal) {
                    auto* box = qobject_cast<QMessageBox*>(&modal);
                    if (!box) return false;
                    text = box->text();
                    icon = box->icon();
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                    return true;
                });
                Click("BitBtn2");
                QVERIFY(catcher.Caught());
            }
            QCOMPARE(icon, QMessageBox::Critical);
            const QString start = QStringLiteral("Файл «") +
                                  QDir::toNativeSeparators(window_->exportName) +
                                  QStringLiteral("» не сохранён: модуль записи книг ") +
                                  QFileInfo(ModulePath()).fileName() + cause;
            QVERIFY2(text.startsWith(start), qPrintable(text));
            QVERIFY2(text.endsWith(u'.'), qPrintable(text));
            QVERIFY(!QFile::exists(window_->exportName));
        }
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->PlanTable().ColCount(), 13);
    }
};

MIRETAN_WINDOW_TEST_MAIN(MissingModuleTest)
#include "missing_module_test.moc"
