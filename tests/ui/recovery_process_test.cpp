// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery after a crash, with real processes: the program starts the window as the program's
// start does, in a process of its own (offscreen), edits a cell with the keyboard, waits for the
// recovery file and is killed (SIGKILL on Linux, TerminateProcess on Windows: nothing of the
// window's own ends runs); started again it is offered the plan and answers with a click. Two
// windows at once keep two files, and a damaged file gives a message and the defaults.
//
// The same executable is the test and the window: `--window MODE HOME` runs the window, with its
// settings and data in the test's folder HOME (an environment of folders would not reach the
// window on Windows, where the settings are the registry's).

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "settings/settings_tables.h"
#include "ui/about_window.h"
#include "ui/grid_view.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/recovery_keeper.h"
#include "ui/start_file.h"
#include "ui/user_folders.h"
#include "ui/widget_helpers.h"

namespace {

void Print(const QString& key, const QString& value) {
    QString line = value;
    line.replace(u'\n', u' ');
    std::printf("%s=%s\n", qPrintable(key), line.toUtf8().constData());
    std::fflush(stdout);
}

// Answers every modal box as a user would: the recovery question with the button named
// `answer`, a message with OK; each one's texts are printed.
class Answerer final : public QObject {
public:
    explicit Answerer(QString answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(0);
    }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Marked, not remembered by address: the next box may be made where the last one was.
        if (!box || !box->isVisible() || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        Print(QStringLiteral("box"), box->text() + u'|' + box->informativeText());
        for (QAbstractButton* button : box->buttons())
            if (miretan::WithoutMnemonic(button->text()) == answer_ || box->buttons().size() == 1) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    }

    QString answer_;
    QTimer timer_;
};

// The start sum's cell typed into with the mouse and the keyboard on the settings page.
void EditStartSum(miretan::MainWindow& window, const QString& text) {
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    auto* grid = window.findChild<miretan::StringGrid*>(QStringLiteral("StringGrid1"));
    const QModelIndex cell = grid->model()->index(miretan::kStartSumRow, miretan::kValueColumn);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// `--window edit HOME`: edits and waits to be killed. `--window Восстановить HOME` (or another
// answer): starts, answers, prints what the window shows and ends normally.
int RunWindow(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The arguments as Qt reads them: UTF-16 on Windows, where argv holds the ANSI code page.
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(2);
    miretan::NameTheProgram();
    miretan::KeepUserFilesIn(arguments.value(3));
    miretan::ApplyLook(application);
    miretan::UseRussian(application);
    QTimer::singleShot(60000, &application, [] { std::_Exit(3); });  // the test is gone

    miretan::AboutWindow about;
    miretan::MainWindow window(about);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 2;
    Answerer answerer(mode);
    miretan::StartWindow(window, {QApplication::applicationFilePath()});
    if (mode == QStringLiteral("edit")) {
        EditStartSum(window, QStringLiteral("77"));
        Print(QStringLiteral("edited"), window.RecoveryFile().FilePath());
        return application.exec();
    }
    Print(QStringLiteral("startSum"),
          QString::fromStdString(window.Settings().BaseValuesTable.GetCell(miretan::kValueColumn,
                                                                           miretan::kStartSumRow)));
    QString title = window.windowTitle();
    Print(QStringLiteral("title"),
          title.replace(QStringLiteral("[*]"),
                        window.isWindowModified() ? QStringLiteral("*") : QString()));
    return 0;
}

}  // namespace

class RecoveryProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::vector<std::unique_ptr<QProcess>> windows_;

    QString Folder() const { return miretan::RecoveryKeeper::Folder(); }
    QStringList RecoveryFiles() const {
        return QDir(Folder()).entryList({QStringLiteral("*.mpplan")}, QDir::Files, QDir::Name);
    }
    QProcess& Start(const QString& mode) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProgram(QApplication::applicationFilePath());
        process->setArguments({QStringLiteral("--window"), mode, home_.path()});
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QIODevice::ReadWrite | QIODevice::Text);  // CR LF on Windows
        windows_.push_back(std::move(process));
        return *windows_.back();
    }
    // A window that edited a cell and kept its recovery file, then killed.
    void EditAndKill(int windows = 1) {
        std::vector<QProcess*> started;
        started.reserve(static_cast<size_t>(windows));
        for (int n = 0; n < windows; ++n) started.push_back(&Start(QStringLiteral("edit")));
        for (QProcess* window : started) {
            QTRY_VERIFY_WITH_TIMEOUT(window->canReadLine(), 20000);
            QVERIFY(window->readLine().startsWith("edited="));
        }
        QTRY_COMPARE_WITH_TIMEOUT(RecoveryFiles().size(), windows, 20000);
        for (QProcess* window : started) {
            window->kill();  // SIGKILL or TerminateProcess: nothing of the window's ends runs
            QVERIFY(window->waitForFinished());
            QCOMPARE(window->exitStatus(), QProcess::CrashExit);
        }
        QCOMPARE(RecoveryFiles().size(), windows);
    }
    // What a window answering `answer` printed, key by key (a key seen twice is joined by "\n").
    QMap<QString, QString> Answered(const QString& answer) {
        QProcess& window = Start(answer);
        if (!window.waitForFinished(30000)) return {};
        QMap<QString, QString> printed;
        for (const QString& line : QString::fromUtf8(window.readAllStandardOutput()).split(u'\n')) {
            const qsizetype equals = line.indexOf(u'=');
            if (equals < 0) continue;
            QString& value = printed[line.left(equals)];
            if (!value.isEmpty()) value += u'\n';
            value += line.mid(equals + 1);
        }
        printed[QStringLiteral("exit")] = QString::number(window.exitCode());
        return printed;
    }

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        miretan::NameTheProgram();
        miretan::KeepUserFilesIn(home_.path());
        QVERIFY(Folder().startsWith(home_.path()));
    }
    void init() { QDir(Folder()).removeRecursively(); }
    void cleanup() {
        for (auto& window : windows_) {
            window->kill();
            window->waitForFinished();
        }
        windows_.clear();
    }

    void killedWindowIsRestored() {
        EditAndKill();
        const auto shown = Answered(QStringLiteral("Восстановить"));
        QCOMPARE(shown.value(QStringLiteral("exit")), QStringLiteral("0"));
        QVERIFY2(shown.value(QStringLiteral("box"))
                     .startsWith(QStringLiteral("Восстановить несохранённые изменения?|")),
                 qPrintable(shown.value(QStringLiteral("box"))));
        // The line of the change is held together by non-breaking spaces.
        QVERIFY(shown.value(QStringLiteral("box"))
                    .contains(QStringLiteral("Последнее изменение: ").replace(u' ', QChar::Nbsp)));
        QCOMPARE(shown.value(QStringLiteral("startSum")), QStringLiteral("77"));
        QCOMPARE(shown.value(QStringLiteral("title")), QStringLiteral("Miretan*"));
        // The old file went when the plan was restored; the restoring window's own at its end.
        QVERIFY(RecoveryFiles().isEmpty());
    }

    void killedWindowIsNotRestored() {
        EditAndKill();
        const auto shown = Answered(QStringLiteral("Не восстанавливать"));
        QCOMPARE(shown.value(QStringLiteral("exit")), QStringLiteral("0"));
        QVERIFY(shown.value(QStringLiteral("box")).startsWith(QStringLiteral("Восстановить")));
        QCOMPARE(shown.value(QStringLiteral("startSum")), QStringLiteral("24,00"));
        QCOMPARE(shown.value(QStringLiteral("title")), QStringLiteral("Miretan"));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files), QStringList());
        // Nothing is offered at the next start.
        QCOMPARE(Answered(QStringLiteral("Восстановить")).value(QStringLiteral("box")), QString());
    }

    void twoWindowsKeepTwoFiles() {
        QProcess& first = Start(QStringLiteral("edit"));
        QProcess& second = Start(QStringLiteral("edit"));
        QTRY_COMPARE_WITH_TIMEOUT(RecoveryFiles().size(), 2, 20000);
        // The files of running windows are offered to no one.
        const auto third = Answered(QStringLiteral("Восстановить"));
        QCOMPARE(third.value(QStringLiteral("box")), QString());
        QCOMPARE(third.value(QStringLiteral("startSum")), QStringLiteral("24,00"));
        QCOMPARE(RecoveryFiles().size(), 2);
        for (QProcess* window : {&first, &second}) {
            window->kill();
            QVERIFY(window->waitForFinished());
        }
        // Both are offered, one after the other, once their windows are gone.
        const auto next = Answered(QStringLiteral("Не восстанавливать"));
        QCOMPARE(
            next.value(QStringLiteral("box")).count(QStringLiteral("Восстановить несохранённые")),
            2);
        QVERIFY(RecoveryFiles().isEmpty());
    }

    void damagedFileGivesAMessageAndTheDefaults() {
        QVERIFY(QDir().mkpath(Folder()));
        QFile damaged(Folder() + QStringLiteral("/123-456.mpplan"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"format\": \"miretan-plan\", \"vers");
        damaged.close();
        const auto shown = Answered(QStringLiteral("Восстановить"));
        QCOMPARE(shown.value(QStringLiteral("exit")), QStringLiteral("0"));
        QVERIFY2(shown.value(QStringLiteral("box")).contains(QStringLiteral("123-456.mpplan")),
                 qPrintable(shown.value(QStringLiteral("box"))));
        QVERIFY(shown.value(QStringLiteral("box")).contains(QStringLiteral("не восстановлены")));
        QCOMPARE(shown.value(QStringLiteral("startSum")), QStringLiteral("24,00"));
        QCOMPARE(shown.value(QStringLiteral("title")), QStringLiteral("Miretan"));
        // Set aside, not offered again.
        QVERIFY(RecoveryFiles().isEmpty());
        QVERIFY(QFile::exists(Folder() + QStringLiteral("/123-456.mpplan.unreadable")));
        QCOMPARE(Answered(QStringLiteral("Восстановить")).value(QStringLiteral("box")), QString());
    }
};

int main(int argc, char* argv[]) {
    if (argc >= 4 && std::strcmp(argv[1], "--window") == 0) return RunWindow(argc, argv);
    QApplication application(argc, argv);
    RecoveryProcessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_process_test.moc"
