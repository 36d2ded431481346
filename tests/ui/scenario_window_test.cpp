// SPDX-License-Identifier: GPL-3.0-or-later
// Plan files in the window: a save-then-open round trip gives the same plan table, a refused file
// changes nothing and shows its message, the unsaved-changes question on close and on open, the
// title with its change marker, the shortcuts, the file dialogs, `miretan FILE` at start, and
// Cyrillic names of folders and files handed to the core as UTF-8.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "model/errors.h"
#include "report/core_path.h"
#include "scenario/scenario_file.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/start_file.h"

using miretan::testing::Cells;
using miretan::testing::ModalCatcher;
using miretan::testing::Text;
using miretan::testing::WindowFixture;
using Answer = miretan::MainWindow::SaveChangesAnswer;

// Drives a real main window through saving, opening and closing plan files, using key presses and
// clicks on controls found by object name. The window subclass answers its dialogs from plain
// fields and counts each request, so a test sets the answers first, then acts, then checks the
// counters, the error texts and the current plan. The fixture builds a new window for each test
// function and data row, which resets those fields. The temporary folder lasts for the whole run,
// so a file written by one row is still there for the next.
Q_DECLARE_METATYPE(Answer)

namespace {

// The window with its file dialogs, the unsaved-changes question and the error box replaced by
// recorders.
class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;

    QString openName;  // what the open dialog answers; empty: cancelled
    QString saveName;  // what the save dialog answers
    // Cancel by default: a question the test did not prepare for stops the close or the open
    // instead of letting it go on.
    Answer answer = Answer::Cancel;
    // When set, the request is still counted but goes on to the base class's modal dialog, so a
    // ModalCatcher must already be polling.
    bool realFileDialog = false;
    bool realQuestion = false;
    int openDialogs = 0;
    int saveDialogs = 0;
    int questions = 0;
    // One entry for each ShowError call, so the size is also the number of messages shown.
    QStringList errors;

protected:
    QString AskOpenScenarioName() override {
        ++openDialogs;
        return realFileDialog ? MainWindow::AskOpenScenarioName() : openName;
    }
    QString AskSaveScenarioName() override {
        ++saveDialogs;
        return realFileDialog ? MainWindow::AskSaveScenarioName() : saveName;
    }
    Answer AskSaveChanges() override {
        ++questions;
        return realQuestion ? MainWindow::AskSaveChanges() : answer;
    }
    void ShowError(const std::exception& error) override {
        errors << QString::fromStdString(miretan::ErrorBoxText(error));
    }
};

// A file that cannot be opened and an empty file both give an empty array, so a caller that
// compares contents must first check that they are not empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves only this helper by default: a failure is recorded, but the calling test goes on.
// The file is closed on return, so the window reads all the bytes.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// QObject has to stay the first base for moc. QtTest runs the private slots as tests, which is why
// the helpers stand outside that section; a slot ending in _data supplies the rows of its
// namesake.
class ScenarioWindowTest : public QObject, WindowFixture<TestMainWindow> {
    Q_OBJECT

    QTemporaryDir folder_;

    // Only builds the path and creates nothing. The name is taken as UTF-8, which the Cyrillic
    // literals below rely on.
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    // A settings cell edited as the grid's editor commits it.
    void EditCell(const char* grid, int column, int row, const QString& text) {
        // The arguments come column first, as in CellTable, while a Qt model takes the row first;
        // swapping them here would edit another cell.
        QAbstractItemModel& model = *FindSetting<miretan::StringGrid>(grid)->model();
        QVERIFY(model.setData(model.index(row, column), text));
    }
    // Edits every kind of input the way a user does.
    void EditEverything() {
        EditCell("StringGrid1", miretan::kValueColumn, miretan::kRegistrationsPerMonthRow,
                 QStringLiteral("4"));
        EditCell("StringGrid5", 3, 2, QStringLiteral("7,5"));
        auto* depth = FindSetting<QComboBox>("ComboBox2");
        depth->setFocus();
        // End picks the last entry of the list whatever the current one is, while Up below moves
        // one entry from the default and so depends on it.
        QTest::keyClick(depth, Qt::Key_End);  // 12 lines
        auto* months = FindSetting<QComboBox>("ComboBox3");
        QTest::keyClick(months, Qt::Key_Up);  // 11 months
        QTest::keyClick(FindSetting<QWidget>("CheckBox1"), Qt::Key_Space);
        auto* motivation = FindSetting<QLineEdit>("Edit4");
        // Without the selection the typed characters would be added to the default text instead of
        // replacing it.
        motivation->selectAll();
        QTest::keyClicks(motivation, QStringLiteral("30,5"));
    }
    // The flag behind the [*] in the title. The title text itself is the same with and without
    // changes, so tests must ask for this as well.
    bool Changed() const { return window_->isWindowModified(); }

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        // A failure here makes QtTest skip the test functions, so none of them runs without a
        // usable folder.
        QVERIFY(folder_.isValid());
    }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // Goes round twice: edited window to file to new window, then that window back to the same
    // file. The first trip compares settings and calculated figures, the second compares bytes.
    void saveThenOpenGivesTheSamePlanByteForByte() {
        ShowWindow();
        EditEverything();
        // Calculates the plan before the save, so that its cells can be compared with those
        // calculated from the opened file.
        ClickSetting("BitBtn3");
        const QStringList planBefore = Cells(window_->PlanTable());
        const miretan::Scenario before = window_->CurrentScenario();
        // Proves that the edits reached the scenario. If they had not, a round trip of mere
        // defaults could pass without anything being loaded.
        QCOMPARE(before.depth, 12);
        QCOMPARE(before.months, 11);
        QVERIFY(before.newMode);
        QCOMPARE(before.motivation, std::string("30,5"));

        window_->saveName = Path("round.mpplan");
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window_->saveDialogs, 1);
        QVERIFY(window_->errors.isEmpty());
        const QByteArray saved = ReadAll(window_->saveName);
        QVERIFY(!saved.isEmpty());

        init();  // a fresh window with the defaults
        ShowWindow();
        window_->openName = Path("round.mpplan");
        QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window_->openDialogs, 1);
        QCOMPARE(window_->questions, 0);  // nothing to lose
        QVERIFY2(window_->errors.isEmpty(), qPrintable(window_->errors.join(u'\n')));
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), before));
        QCOMPARE(FindSetting<QComboBox>("ComboBox2")->currentText(), QStringLiteral("12"));
        QCOMPARE(FindSetting<QLineEdit>("Edit4")->text(), QStringLiteral("30,5"));
        // Row 2, column 3: the cell that EditEverything() addressed as column 3, row 2.
        QCOMPARE(
            FindSetting<miretan::StringGrid>("StringGrid5")->model()->index(2, 3).data().toString(),
            QStringLiteral("7,5"));
        QVERIFY(!Changed());
        ClickSetting("BitBtn3");
        QCOMPARE(Cells(window_->PlanTable()), planBefore);

        // Saved again unchanged, the file is the same to the byte, under its own name: no dialog.
        window_->saveName.clear();
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        // Zero and not one, because the dialog of the first save was counted by the window that
        // init() replaced.
        QCOMPARE(window_->saveDialogs, 0);
        QCOMPARE(ReadAll(Path("round.mpplan")), saved);
    }

    // The second column is a piece of the expected message. For the wrong format it is the format
    // name found in the file, "other".
    void refusedFileChangesNothingAndShowsTheMessage_data() {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<QString>("problem");
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << QStringLiteral("не является");
        QTest::newRow("another format")
            << QByteArray(R"({"format": "other", "version": 1})") << QStringLiteral("other");
        QTest::newRow("no file") << QByteArray() << QStringLiteral("не открыт");
    }
    // Starts from a window that has both a file of its own and an unsaved edit, so that a refused
    // open has a path, a title, a change mark and a cell it could wrongly alter.
    void refusedFileChangesNothingAndShowsTheMessage() {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        ShowWindow();
        window_->saveName = Path("kept.mpplan");
        QVERIFY(window_->OnSaveScenarioAs());
        EditCell("StringGrid2", 2, 3, QStringLiteral("15"));
        // Taken after the edit, so the comparison below shows that the unsaved value 15 survives
        // too.
        const miretan::Scenario before = window_->CurrentScenario();
        const QString title = window_->windowTitle();

        const QString bad = Path("bad.mpplan");
        // The rows share the folder: without this, the "no file" row would find the file left by
        // the row before it.
        QFile::remove(bad);
        if (!content.isEmpty()) Write(bad, content);
        // Discard gets past the question to the open dialog. It must not drop the edit by itself:
        // the window is still expected to be changed once the file is refused.
        window_->answer = Answer::Discard;
        window_->openName = bad;
        ClickSetting("OpenPlanButton");

        QCOMPARE(window_->errors.size(), 1);
        const QString& message = window_->errors.constFirst();
        QVERIFY2(message.contains(QStringLiteral("bad.mpplan")), qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), before));
        QCOMPARE(window_->ScenarioPath(), Path("kept.mpplan"));
        QCOMPARE(window_->windowTitle(), title);
        QVERIFY(Changed());
    }

    void unsavedChangesAreAskedAboutOnCloseAndOnOpen_data() {
        QTest::addColumn<bool>("onClose");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("saveName");  // the save dialog's answer; empty: cancelled
        QTest::addColumn<bool>("goesOn");       // closed, or the other file opened
        QTest::addColumn<bool>("saved");
        const QString name = QStringLiteral("asked.mpplan");
        // Two ways of leaving the plan times four answers give eight rows, with names such as
        // "close, save" and "open, cancel".
        for (const bool onClose : {true, false}) {
            const char* when = onClose ? "close, " : "open, ";
            QTest::newRow(QByteArray(when).append("save").constData())
                << onClose << Answer::Save << name << true << true;
            // Save chosen but no file name given means nothing was saved, so the close or open
            // must stop as it does for Cancel.
            QTest::newRow(QByteArray(when).append("save, dialog cancelled").constData())
                << onClose << Answer::Save << QString() << false << false;
            // A usable name is supplied although no save is expected, so a file written by mistake
            // would be found by the exists check.
            QTest::newRow(QByteArray(when).append("discard").constData())
                << onClose << Answer::Discard << name << true << false;
            QTest::newRow(QByteArray(when).append("cancel").constData())
                << onClose << Answer::Cancel << name << false << false;
        }
    }
    void unsavedChangesAreAskedAboutOnCloseAndOnOpen() {
        QFETCH(bool, onClose);
        QFETCH(Answer, answer);
        QFETCH(QString, saveName);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        const QString other = Path("other.mpplan");
        miretan::Scenario otherPlan = miretan::DefaultScenario();
        // Differs from the default depth of 3, so Depth() alone tells which plan the window holds.
        otherPlan.depth = 5;
        miretan::SaveScenarioFile(otherPlan, miretan::CorePath(other));
        // An empty name has to stay empty: Path("") would give the folder itself and no longer
        // mean a cancelled dialog.
        if (!saveName.isEmpty()) saveName = Path(qPrintable(saveName));
        // Rows share this name, so the file from "close, save" would otherwise make "close,
        // discard" look as if it had saved.
        if (!saveName.isEmpty()) QFile::remove(saveName);

        ShowWindow();
        EditCell("StringGrid1", miretan::kValueColumn, miretan::kStartSumRow, QStringLiteral("30"));
        QVERIFY(Changed());
        window_->answer = answer;
        window_->saveName = saveName;
        window_->openName = other;
        if (onClose) {
            // QWidget::close() answers false when the window refuses the close event, which is how
            // a cancelled question shows here.
            QCOMPARE(window_->close(), goesOn);
            QCOMPARE(window_->isVisible(), !goesOn);
        } else {
            ClickSetting("OpenPlanButton");
            // After Save the path is other.mpplan, not asked.mpplan: the save comes first, then
            // the open replaces it. The rows that stop have saved nothing, so there the path stays
            // empty.
            QCOMPARE(window_->ScenarioPath(), goesOn ? other : (saved ? saveName : QString()));
            QCOMPARE(window_->Depth(), goesOn ? 5 : 3);
            QCOMPARE(window_->openDialogs, goesOn ? 1 : 0);  // a cancel asks for no file
        }
        QCOMPARE(window_->questions, 1);
        // In the row with the cancelled dialog the name is empty, for which exists() answers
        // false, as expected.
        QCOMPARE(QFile::exists(saveName), saved);
        if (saved) {
            // Read back through the core's loader instead of the window, so the check rests on the
            // file's contents alone.
            const miretan::Scenario written =
                miretan::LoadScenarioFile(miretan::CorePath(saveName));
            QCOMPARE(Text(written.tables.BaseValuesTable.GetCell(1, miretan::kStartSumRow)),
                     QStringLiteral("30"));
        }
        QVERIFY(window_->errors.isEmpty());
    }

    void questionOffersSaveDiscardAndCancel() {
        ShowWindow();
        // Any edit will do, but one is needed: an unchanged window closes without asking.
        QTest::keyClick(FindSetting<QWidget>("CheckBox1"), Qt::Key_Space);
        window_->realQuestion = true;
        QString text;
        QMessageBox::StandardButtons buttons;
        {
            // Must be polling before close() is called, since close() does not return until the
            // box is dismissed; the handler runs inside the box's own event loop. Texts are only
            // collected here and compared later, because QCOMPARE returns without a value and
            // cannot stand in a lambda that returns bool.
            ModalCatcher catcher([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (!box) return false;
                text = box->text();
                buttons = box->standardButtons();
                box->button(QMessageBox::Cancel)->click();
                return true;
            });
            QVERIFY(!window_->close());
            QVERIFY(catcher.Caught());
        }
        QCOMPARE(text, QStringLiteral("Сохранить изменения?"));
        QCOMPARE(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->saveDialogs, 0);
    }

    void nothingToLoseAsksNothing() {
        ShowWindow();
        QVERIFY(window_->close());
        QCOMPARE(window_->questions, 0);
        QCOMPARE(window_->saveDialogs, 0);
    }

    // Each string picks a branch of doEdit. "new" is taken by the final else, as any unknown
    // string would be, so another row needs a branch of its own.
    void titleNamesTheFileAndMarksChanges_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("settings cell") << QStringLiteral("cell");
        QTest::newRow("depth") << QStringLiteral("depth");
        QTest::newRow("months") << QStringLiteral("months");
        QTest::newRow("motivation") << QStringLiteral("motivation");
        QTest::newRow("New") << QStringLiteral("new");
    }
    void titleNamesTheFileAndMarksChanges() {
        QFETCH(QString, edit);
        ShowWindow();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Miretan"));
        QVERIFY(!Changed());
        ClickSetting("BitBtn3");  // a run is no change
        QVERIFY(!Changed());

        // Each time a different text: writing the same text again is no edit.
        int edits = 0;
        // Called once before the first save and once after it, and must differ from the last state
        // both times. The cell gets 3, then 4; the depth goes from 3 to 4 to 5; the motivation
        // gains a character, then loses it.
        auto doEdit = [&] {
            ++edits;
            if (edit == QStringLiteral("cell"))
                EditCell("StringGrid3", 2, 1, QString::number(edits + 2));
            else if (edit == QStringLiteral("depth"))
                QTest::keyClick(FindSetting<QComboBox>("ComboBox2"), Qt::Key_Down);
            else if (edit == QStringLiteral("months"))
                QTest::keyClick(FindSetting<QComboBox>("ComboBox3"), Qt::Key_Up);
            else if (edit == QStringLiteral("motivation"))
                QTest::keyClick(FindSetting<QLineEdit>("Edit4"),
                                edits == 1 ? Qt::Key_1 : Qt::Key_Backspace);
            else
                ClickSetting("CheckBox1");
        };
        doEdit();
        QVERIFY(Changed());
        // windowTitle() returns the raw text: Qt replaces the [*] placeholder only in what it
        // displays.
        QCOMPARE(window_->windowTitle(), QStringLiteral("Miretan[*]"));

        window_->saveName = Path("titled.mpplan");
        ClickSetting("SavePlanAsButton");
        QCOMPARE(window_->windowTitle(), QStringLiteral("titled.mpplan[*] — Miretan"));
        QVERIFY(!Changed());
        doEdit();
        QVERIFY(Changed());
        QCOMPARE(window_->windowTitle(), QStringLiteral("titled.mpplan[*] — Miretan"));
        // The plan has a file by now, so this save asks for no name and the dialog count below
        // stays at one.
        ClickSetting("SavePlanButton");
        QVERIFY(!Changed());
        QCOMPARE(window_->saveDialogs, 1);
    }

    void fileDialogsOfferPlanFilesAndAddTheExtension() {
        ShowWindow();
        window_->realFileDialog = true;
        QStringList filters;
        {
            ModalCatcher catcher([&](QWidget& modal) {
                auto* dialog = qobject_cast<QFileDialog*>(&modal);
                if (!dialog) return false;
                filters = dialog->nameFilters();
                // Given without an extension; the .mpplan expected below has to be added by the
                // window or its dialog.
                dialog->selectFile(Path("dialog"));
                // accept() is protected in QFileDialog, so it is invoked by name. Queued, it runs
                // after this handler has returned and not in the middle of it.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                return true;
            });
            ClickSetting("SavePlanAsButton");
        }
        QCOMPARE(filters, QStringList{QStringLiteral("Планы МП (*.mpplan)")});
        QCOMPARE(window_->ScenarioPath(), Path("dialog.mpplan"));
        QVERIFY(QFile::exists(Path("dialog.mpplan")));

        QString folderShown;
        ModalCatcher open([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (!dialog) return false;
            filters = dialog->nameFilters();
            folderShown = dialog->directory().absolutePath();
            // Closing the dialog counts as cancelling, so the window must keep the path it had.
            // The result tells the catcher whether the dialog was dealt with.
            return modal.close();
        });
        ClickSetting("OpenPlanButton");
        QCOMPARE(filters, QStringList{QStringLiteral("Планы МП (*.mpplan)")});
        // The open dialog starts in the folder of the current plan. As folderShown begins empty,
        // this also proves that the second handler ran.
        QCOMPARE(folderShown, QFileInfo(Path("dialog.mpplan")).absolutePath());
        QCOMPARE(window_->ScenarioPath(), Path("dialog.mpplan"));
    }

    void fileNamedAtStartIsOpened() {
        miretan::Scenario plan = miretan::DefaultScenario();
        plan.months = 6;
        plan.tables.BaseValuesTable.SetCell(miretan::kValueColumn, 0, "5");
        const QString path = Path("start.mpplan");
        miretan::SaveScenarioFile(plan, miretan::CorePath(path));

        // The first argument is the program's name, so a list with nothing after it names no file
        // and the answer is false.
        QVERIFY(!miretan::OpenStartFile(*window_, {QStringLiteral("miretan")}));
        QVERIFY(miretan::OpenStartFile(*window_, {QStringLiteral("miretan"), path}));
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), plan));
        QCOMPARE(window_->windowTitle(), QStringLiteral("start.mpplan[*] — Miretan"));
        QVERIFY(!Changed());
        QVERIFY(window_->errors.isEmpty());
    }

    void cyrillicNamesReachTheCoreAsUtf8() {
        // UTF-8, with the system's own separator (a backslash on Windows).
        const std::string separator = QDir::separator() == u'\\' ? "\\" : "/";
        // The bytes are written out so that the expectation does not depend on any conversion: П,
        // U+041F, is D0 9F. A hex escape takes in every hex digit that follows, so a digit or a
        // letter from a to f right after one would need a split literal.
        QCOMPARE(miretan::CorePath(QStringLiteral("Планы/мой план.mpplan")),
                 "\xd0\x9f\xd0\xbb\xd0\xb0\xd0\xbd\xd1\x8b" + separator +
                     "\xd0\xbc\xd0\xbe\xd0\xb9 \xd0\xbf\xd0\xbb\xd0\xb0\xd0\xbd.mpplan");
        // mkdir() answers false for a folder that already exists, so this may run only once in the
        // shared temporary folder.
        QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("Планы МП")));
        const QString path = Path("Планы МП/мой план.mpplan");
        ShowWindow();
        EditEverything();
        const miretan::Scenario before = window_->CurrentScenario();
        window_->saveName = path;
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(window_->errors.isEmpty(), qPrintable(window_->errors.join(u'\n')));
        QVERIFY(QFileInfo::exists(path));  // under its own name, not a mangled one
        // Loaded directly by the core, which checks the written file before any window opens it.
        QVERIFY(miretan::SameScenario(miretan::LoadScenarioFile(miretan::CorePath(path)), before));

        init();
        ShowWindow();
        window_->openName = path;
        QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(window_->errors.isEmpty(), qPrintable(window_->errors.join(u'\n')));
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), before));
        QCOMPARE(window_->windowTitle(), QStringLiteral("мой план.mpplan[*] — Miretan"));

        // A file that is not there is named in the message as the user wrote it.
        window_->openName = Path("Планы МП/нет такого.mpplan");
        // The plan just opened has no changes, so no question comes first; with the default
        // answer, Cancel, one would end the open before the file was tried.
        QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window_->errors.size(), 1);
        QVERIFY2(window_->errors.constFirst().contains(QStringLiteral("нет такого.mpplan")),
                 qPrintable(window_->errors.constFirst()));
    }

    // The refusal is reported in two ways, the false result and a single message. The title has no
    // [*], as in a window that has had neither a file nor an edit.
    void badFileNamedAtStartLeavesTheDefaults() {
        const QString path = Path("broken.mpplan");
        Write(path, QByteArray("not a plan"));
        QVERIFY(!miretan::OpenStartFile(*window_, {QStringLiteral("miretan"), path}));
        QCOMPARE(window_->errors.size(), 1);
        QVERIFY2(window_->errors.constFirst().contains(QStringLiteral("broken.mpplan")),
                 qPrintable(window_->errors.constFirst()));
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), miretan::DefaultScenario()));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Miretan"));
    }
};

// The .moc include has to follow the class: with Q_OBJECT in a .cpp file, the generated code needs
// the full class definition and is compiled as part of this file.
MIRETAN_WINDOW_TEST_MAIN(ScenarioWindowTest)
#include "scenario_window_test.moc"
