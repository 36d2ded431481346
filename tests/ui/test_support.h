// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the window tests.

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "model/cell_table.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/recovery_keeper.h"
#include "ui/user_folders.h"

namespace miretan::testing {

// A cell's text as Qt shows it, so that failures print readably.
inline QString Text(const std::string& text) { return QString::fromStdString(text); }

// Every cell of a table, row by row.
inline QStringList Cells(const CellTable& table) {
    QStringList cells;
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column)
            cells << Text(table.GetCell(column, row));
    return cells;
}

// Gives this test process data and settings folders of its own (recent plans, recovery files,
// the remembered language), inside `home`: the same test run at the same time from another build
// or checkout, or another test in the same wine prefix (where the settings would be the
// registry's), must not clear this one's recovery files and locks, nor its recent plans. Called
// before the first settings or folder is used; answers whether both are inside `home`.
inline bool UseOwnDataFolders(const QTemporaryDir& home) {
    QStandardPaths::setTestModeEnabled(true);  // whatever Qt itself keeps
    KeepUserFilesIn(home.path());
    return RecoveryKeeper::Folder().startsWith(home.path()) &&
           QSettings().fileName().startsWith(home.path());
}

// The main window with its export dialog answering `exportName` (empty: cancelled).
class ExportingWindow final : public MainWindow {
public:
    using MainWindow::MainWindow;
    QString exportName;

protected:
    QString AskExportFileName() override { return exportName; }
};

// The main() of a window test: QTEST_MAIN's, with the process's data and settings folders moved
// into a temporary folder of its own before the first test function, so that no window test
// reads or writes the recent plans, the interface language or the recovery files of the user
// running it, nor of another test run at the same time.
#define MIRETAN_WINDOW_TEST_MAIN(TestObject)                                              \
    int main(int argc, char* argv[]) {                                                    \
        QTest::Internal::callInitMain<TestObject>();                                      \
        QApplication app(argc, argv);                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                          \
        const QTemporaryDir home;                                                         \
        if (!home.isValid() || !miretan::testing::UseOwnDataFolders(home)) {              \
            std::fputs("the test has no data and settings folders of its own\n", stderr); \
            return 1;                                                                     \
        }                                                                                 \
        TestObject test;                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                        \
        return QTest::qExec(&test, argc, argv);                                           \
    }

// The fixture of a window test: a fresh About window and main window (`Window`, a MainWindow
// with some of its dialogs replaced by recorders) for every test function, and the controls
// found by their object names. The test class calls OpenWindow() from init() and CloseWindow()
// from cleanup(); the window is destroyed before the About window it refers to.
template <typename Window>
class WindowFixture {
protected:
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<Window> window_;

    void OpenWindow() {
        about_ = std::make_unique<AboutWindow>();
        window_ = std::make_unique<Window>(*about_);
    }
    void CloseWindow() {
        window_.reset();
        about_.reset();
    }
    void ShowWindow() { Show(*window_); }
    static void Show(QWidget& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // A control of the window; a missing one ends the test run with its name.
    template <typename T>
    T* Find(const char* name) const {
        T* found = window_->template findChild<T*>(QLatin1String(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // A control of the settings page, which the window builds when it is first needed.
    template <typename T>
    T* FindSetting(const char* name) const {
        window_->SettingsControls();
        return Find<T>(name);
    }
    void Click(const char* name) { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
    void ClickSetting(const char* name) {
        QTest::mouseClick(FindSetting<QWidget>(name), Qt::LeftButton);
    }
};

// Handles the modal windows a handler opens: `handle` runs inside the modal loop with each one
// and answers whether it took it (and closed it). Polling stops at the first taken; going out of
// scope stops it as well.
class ModalCatcher : public QObject {
public:
    explicit ModalCatcher(std::function<bool(QWidget&)> handle) : handle_(std::move(handle)) {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    bool Caught() const { return caught_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == seen_) return;
        seen_ = modal;
        if (!handle_(*modal)) return;
        caught_ = true;
        timer_.stop();
    }

    std::function<bool(QWidget&)> handle_;
    QTimer timer_;
    QWidget* seen_ = nullptr;
    bool caught_ = false;
};

}  // namespace miretan::testing
