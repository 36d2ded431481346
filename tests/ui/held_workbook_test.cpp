// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the export from the window onto a workbook that a spreadsheet holds open. Another
// process (hold_file) holds it as a spreadsheet does; the press of the export button must end in
// the error box naming the file and the cause, the workbook must stay as it was, and once the
// spreadsheet lets go the same export goes through.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "test_support.h"
#include "ui/about_window.h"
#include "ui/look.h"
#include "ui/main_window.h"

using miretan::testing::ExportingWindow;
using miretan::testing::ModalCatcher;

namespace {

// The window with the save dialog answering `exportName`.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class HeldWorkbookTest : public QObject {
    Q_OBJECT

    // Presses the export button and returns the message box's icon and text.
    std::pair<QMessageBox::Icon, QString> Export(ExportingWindow& window) {
        std::pair<QMessageBox::Icon, QString> seen{QMessageBox::NoIcon, QString()};
        ModalCatcher catcher([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box) return false;
            seen = {box->icon(), box->text()};
            box->done(QMessageBox::Ok);
            return true;
        });
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BitBtn2")),
                          Qt::LeftButton);
        return seen;
    }

private slots:
    void initTestCase() { miretan::ApplyLook(*qApp); }

    void aWorkbookHeldOpenShowsTheErrorBoxAndStays() {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("План МП.xlsx"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the workbook of last month");
        }
        miretan::AboutWindow about;
        ExportingWindow window(about);
        window.exportName = path;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BitBtn3")),
                          Qt::LeftButton);

        QProcess spreadsheet;
        spreadsheet.start(QString::fromUtf8(MIRETAN_HOLD_FILE), {QDir::toNativeSeparators(path)});
        QVERIFY2(spreadsheet.waitForStarted(60000), qPrintable(spreadsheet.errorString()));
        QVERIFY(spreadsheet.waitForReadyRead(60000));
        QCOMPARE(spreadsheet.readLine().trimmed(), QByteArray("held"));

        const auto [icon, text] = Export(window);
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) || text.contains(path),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("открыт в другой программе")), qPrintable(text));
        QCOMPARE(ReadAll(path), QByteArray("the workbook of last month"));

        spreadsheet.closeWriteChannel();  // the spreadsheet closes the workbook
        QVERIFY(spreadsheet.waitForFinished(60000));
        const auto [doneIcon, doneText] = Export(window);
        QCOMPARE(doneIcon, QMessageBox::Information);
        QCOMPARE(doneText, QStringLiteral("МП успешно экспортирован!"));
        QCOMPARE(ReadAll(path).left(2), QByteArray("PK"));
    }
};

MIRETAN_WINDOW_TEST_MAIN(HeldWorkbookTest)
#include "held_workbook_test.moc"
