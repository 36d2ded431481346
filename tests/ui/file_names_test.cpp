// SPDX-License-Identifier: GPL-3.0-or-later
// Cyrillic folder and file names through every file dialog of the window, typed into the dialog
// as a user types them: the workbook, the report, the chart picture, a plan saved, opened and
// compared. Each file must land under exactly the typed name (on Windows a name passed through
// the ANSI code page would come out with question marks, or not at all).

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "test_support.h"
#include "ui/about_window.h"
#include "ui/look.h"
#include "ui/main_window.h"

using miretan::testing::ModalCatcher;

namespace {

// In the file dialog, goes to `folder` and types `name` into the name field, as a user would,
// then clicks the accepting button («Save» or «Open»).
std::function<bool(QWidget&)> TypeIntoFileDialog(const QString& folder, const QString& name,
                                                 bool& seen) {
    return [&seen, folder, name](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (!dialog) return false;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!edit || !buttons) return false;
        dialog->setDirectory(folder);
        QCoreApplication::processEvents();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // One key event per character with its text, as a Cyrillic keyboard layout sends them
        // (QTest::keyClicks knows Latin letters only).
        for (const QChar c : name)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The completer's list, if typing opened it, would take the click; Escape closes it.
        if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
        QPushButton* accept = nullptr;
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                accept = qobject_cast<QPushButton*>(button);
        if (!accept) return false;
        QTest::mouseClick(accept, Qt::LeftButton);
        seen = !dialog->isVisible();
        if (!seen) dialog->reject();  // it refused the name: the test fails rather than hangs
        return true;
    };
}

// Closes the first message box and keeps its text.
std::function<bool(QWidget&)> CloseBox(QString& text) {
    return [&text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) return false;
        text = box->text();
        box->done(QMessageBox::Ok);
        return true;
    };
}

}  // namespace

class FileNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<miretan::AboutWindow> about_;
    std::unique_ptr<miretan::MainWindow> window_;
    QTemporaryDir root_;
    QString folder_;

    template <typename T>
    T* Find(const char* name) const {
        T* widget = window_->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no widget %s", name);
        return widget;
    }
    void ShowPage(int index) {
        QTabBar* bar = Find<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCoreApplication::processEvents();
    }
    // Presses `press`, answers the file dialog with `name` in the Cyrillic folder, and returns
    // the text of the message box that followed ("" if none).
    QString ThroughDialog(const std::function<void()>& press, const QString& name) {
        bool dialogSeen = false;
        QString boxText;
        {
            ModalCatcher dialog(TypeIntoFileDialog(folder_, name, dialogSeen));
            ModalCatcher box(CloseBox(boxText));
            press();
            QCoreApplication::processEvents();
        }
        if (!dialogSeen) qWarning("the file dialog did not take the name");
        return boxText;
    }
    bool Written(const QString& name, const QByteArray& start) const {
        QFile file(QDir(folder_).filePath(name));
        return file.open(QIODevice::ReadOnly) && file.read(start.size()) == start;
    }

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        QVERIFY(root_.isValid());
        folder_ = QDir(root_.path()).filePath(QStringLiteral("Планы Ёлкиной"));
        QVERIFY(QDir().mkpath(folder_));
    }

    void init() {
        about_ = std::make_unique<miretan::AboutWindow>();
        window_ = std::make_unique<miretan::MainWindow>(*about_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::mouseClick(Find<QPushButton>("BitBtn3"), Qt::LeftButton);
    }
    void cleanup() {
        window_.reset();
        about_.reset();
    }

#ifdef MIRETAN_WITH_EXPORT
    void workbook() {
        const QString box =
            ThroughDialog([&] { QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton); },
                          QStringLiteral("МП «Ёлка» №1"));
        QCOMPARE(box, QStringLiteral("МП успешно экспортирован!"));
        QVERIFY(Written(QStringLiteral("МП «Ёлка» №1.xlsx"), "PK"));
    }
#endif

    void report() {
        const QString box = ThroughDialog(
            [&] { QTest::mouseClick(Find<QPushButton>("ReportButton"), Qt::LeftButton); },
            QStringLiteral("Отчёт за год"));
        QCOMPARE(box, QStringLiteral("Отчёт сохранён: ") +
                          QDir::toNativeSeparators(
                              QDir(folder_).filePath(QStringLiteral("Отчёт за год.pdf"))));
        QVERIFY(Written(QStringLiteral("Отчёт за год.pdf"), "%PDF-"));
    }

    void chartPicture() {
        ShowPage(2);
        const QString box = ThroughDialog(
            [&] { QTest::mouseClick(Find<QPushButton>("SaveChartButton"), Qt::LeftButton); },
            QStringLiteral("График дохода"));
        QCOMPARE(box, QString());
        QVERIFY(Written(QStringLiteral("График дохода.png"), "\x89PNG"));
    }

    void planSavedOpenedAndCompared() {
        const QString saved = ThroughDialog(
            [&] {
                QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            },
            QStringLiteral("Мой план"));
        QCOMPARE(saved, QString());
        QVERIFY(Written(QStringLiteral("Мой план.mpplan"), "{"));
        QVERIFY2(window_->windowTitle().contains(QStringLiteral("Мой план.mpplan")),
                 qPrintable(window_->windowTitle()));

        window_ = std::make_unique<miretan::MainWindow>(*about_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const QString opened =
            ThroughDialog([&] { QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier); },
                          QStringLiteral("Мой план.mpplan"));
        QCOMPARE(opened, QString());
        QVERIFY2(window_->windowTitle().contains(QStringLiteral("Мой план.mpplan")),
                 qPrintable(window_->windowTitle()));

        // «Сравнить…» with the file as plan B: the dialog names it.
        ShowPage(1);
        QString caption;
        bool fileSeen = false;
        {
            ModalCatcher compare([&](QWidget& modal) {
                if (modal.objectName() != QStringLiteral("CompareDialog")) return false;
                ModalCatcher file(
                    TypeIntoFileDialog(folder_, QStringLiteral("Мой план.mpplan"), fileSeen));
                QTest::mouseClick(
                    modal.findChild<QPushButton*>(QStringLiteral("CompareFileButton")),
                    Qt::LeftButton);
                if (auto* label = modal.findChild<QWidget*>(QStringLiteral("ComparedPlansCaption")))
                    caption = label->property("text").toString();
                modal.close();
                return true;
            });
            QTest::mouseClick(Find<QPushButton>("ComparePlansButton"), Qt::LeftButton);
            QVERIFY(compare.Caught());
        }
        QVERIFY(fileSeen);
        QVERIFY2(caption.contains(QStringLiteral("Мой план.mpplan")), qPrintable(caption));
    }
};

MIRETAN_WINDOW_TEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
