// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's history: every change of the plan's inputs as one step of an undo stack,
// the undo and redo keys and buttons, «Настройки по умолчанию», «Недавние планы», and the
// recovery file with its offer at start.

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QUndoStack>

#include "error_box.h"
#include "main_window.h"
#include "plan_step.h"
#include "recent_plans.h"
#include "recovery_keeper.h"
#include "report/core_path.h"
#include "report/translated_words.h"
#include "scenario/recovery_file.h"

namespace miretan {

namespace {

// The window's shortcuts and IsHistoryKey both read these constants, so a key added here is also
// withheld from the line edits.
const QKeySequence kUndoKeys = QKeySequence(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> kRedoKeys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::Key_Y)};

// Compares the whole combination, modifiers included: Ctrl+Alt+Z is no history key.
bool IsHistoryKey(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    return pressed == kUndoKeys || kRedoKeys.contains(pressed);
}

// A line edit answers the undo keys itself; in this window they undo the plan's steps, so the
// edits (the motivation, a cell editor) let the window's shortcuts have them.
class HistoryKeysToWindow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride to the focused widget before it tries shortcuts, and a widget
        // that accepts it gets an ordinary key press instead. Stopping the event here keeps the
        // line edit from accepting it.
        if (event->type() == QEvent::ShortcutOverride &&
            IsHistoryKey(*static_cast<QKeyEvent*>(event)))
            return true;  // not accepted: the shortcut goes to the window
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Makes the stack and the keeper before connecting HistoryMoved, which uses both.
// ConnectHistoryButtons connects to the same stack, so it has to run after this.
void MainWindow::ConnectHistory() {
    undoStack_ = new QUndoStack(this);
    recovery_ = new RecoveryKeeper([this] { return CurrentRecovery(); }, this);
    connect(undoStack_, &QUndoStack::indexChanged, this, &MainWindow::HistoryMoved);
    // Marking the stack clean does not move its index, so indexChanged alone would miss it.
    connect(undoStack_, &QUndoStack::cleanChanged, this, &MainWindow::HistoryMoved);

    auto* undo = new QAction(this);
    undo->setShortcut(kUndoKeys);
    undo->setShortcutContext(Qt::WindowShortcut);
    addAction(undo);
    connect(undo, &QAction::triggered, this, &MainWindow::OnUndo);
    auto* redo = new QAction(this);
    redo->setShortcuts(kRedoKeys);
    redo->setShortcutContext(Qt::WindowShortcut);
    addAction(redo);
    connect(redo, &QAction::triggered, this, &MainWindow::OnRedo);

    // Typing joins one step only while the focus stays in its control.
    auto* keysToWindow = new HistoryKeysToWindow(this);
    // Every focus change in the application starts a new edit session, also one to no widget,
    // where the cast gives null. isAncestorOf stops at window borders, so a line edit in a dialog
    // keeps its own undo. Installing the same filter again does not make it run twice.
    connect(qApp, &QApplication::focusChanged, this, [this, keysToWindow](QWidget*, QWidget* now) {
        ++editSession_;
        if (qobject_cast<QLineEdit*>(now) && isAncestorOf(now))
            now->installEventFilter(keysToWindow);
    });
}

// Needs the undo stack, the settings scroll area's widget and the goal seek button to exist
// already.
void MainWindow::ConnectHistoryButtons() {
    historyButtons_ = BuildHistoryButtons(*settingsScroll_->widget());
    const HistoryButtons& b = historyButtons_;
    connect(b.undoButton, &QPushButton::clicked, this, &MainWindow::OnUndo);
    connect(b.redoButton, &QPushButton::clicked, this, &MainWindow::OnRedo);
    connect(b.defaultsButton, &QPushButton::clicked, this, &MainWindow::OnDefaultSettings);
    connect(b.recentMenu, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
    b.recentMenu->setToolTipsVisible(true);

    const auto showUndo = [this] {
        const QString step = undoStack_->undoText();
        historyButtons_.undoButton->setEnabled(undoStack_->canUndo());
        historyButtons_.undoButton->setToolTip(step.isEmpty() ? tr("Отменить")
                                                              : tr("Отменить: %1").arg(step));
    };
    const auto showRedo = [this] {
        const QString step = undoStack_->redoText();
        historyButtons_.redoButton->setEnabled(undoStack_->canRedo());
        historyButtons_.redoButton->setToolTip(step.isEmpty() ? tr("Повторить")
                                                              : tr("Повторить: %1").arg(step));
    };
    connect(undoStack_, &QUndoStack::indexChanged, b.undoButton, showUndo);
    connect(undoStack_, &QUndoStack::undoTextChanged, b.undoButton, showUndo);
    connect(undoStack_, &QUndoStack::indexChanged, b.redoButton, showRedo);
    connect(undoStack_, &QUndoStack::redoTextChanged, b.redoButton, showRedo);
    // The steps keep what they did; their names are made anew in the new language.
    connect(this, &MainWindow::InterfaceLanguageChanged, b.undoButton, [this, showUndo, showRedo] {
        // The cast holds only while each command on the stack is a PlanStep, as both pushes in
        // this code make it. command() returns a const pointer, hence the const_cast.
        for (int i = 0; i < undoStack_->count(); ++i)
            static_cast<PlanStep*>(const_cast<QUndoCommand*>(undoStack_->command(i)))->Rename();
        // A command's new text makes the stack emit nothing, so the tooltips are refreshed by
        // hand.
        showUndo();
        showRedo();
    });
    showUndo();
    showRedo();
    QWidget::setTabOrder(scenarioButtons_.goalSeekButton, b.undoButton);
}

// May run twice for one move, once for the index and once for the clean state; it only passes on
// the present state, so the repeat changes nothing.
void MainWindow::HistoryMoved() {
    if (!undoStack_) return;
    const bool unsaved = !undoStack_->isClean();
    ShowScenarioTitle(unsaved);
    recovery_->Changed(unsaved);
}

// Records a change the controls already show, by comparing them with shownScenario_, the state
// after the last step. Returns without a step while a scenario is being applied, since RecordStep
// makes one step of all those changes.
void MainWindow::RecordEdit(const Words& name, long long source) {
    if (applyingScenario_ || !undoStack_) return;
    Scenario after = CurrentScenario();
    if (SameScenario(after, shownScenario_)) return;
    // Session and source share one number: session 3 and source 42 give 3000000000042. Sources
    // must stay below 10^12, or keys of different sessions could coincide. A negative source gives
    // -1, the key RecordStep uses too.
    const long long typingKey = source < 0 ? -1 : editSession_ * 1'000'000'000'000LL + source;
    auto* step = new PlanStep(name, shownScenario_, after, typingKey,
                              [this](const Scenario& scenario, const std::optional<QString>& file) {
                                  RestoreStep(scenario, file);
                              });
    // Updated before the push, which runs the step's redo and emits indexChanged at once, so that
    // whatever these call finds the new state.
    shownScenario_ = std::move(after);
    undoStack_->push(step);
}

// Runs the change itself and records its whole effect as one step. A given plan file makes a step
// even if the scenario stays equal, because the path is part of what undo brings back.
void MainWindow::RecordStep(const Words& name, const std::function<void()>& change,
                            const std::optional<QString>& planFile) {
    Scenario before = shownScenario_;
    {
        applyingScenario_ = true;
        // The guard clears the flag also when the change throws; otherwise RecordEdit would ignore
        // all later edits. No step is pushed then.
        const auto done = qScopeGuard([this] { applyingScenario_ = false; });
        change();
    }
    Scenario after = CurrentScenario();
    if (!planFile && SameScenario(before, after)) return;
    ++editSession_;
    auto* step = new PlanStep(name, std::move(before), after, -1,
                              [this](const Scenario& scenario, const std::optional<QString>& file) {
                                  RestoreStep(scenario, file);
                              });
    if (planFile) {
        // Takes the old path for undo, so it must come before the assignment.
        step->SetPlanFiles(scenarioPath_, *planFile);
        scenarioPath_ = *planFile;
    }
    shownScenario_ = std::move(after);
    undoStack_->push(step);
}

void MainWindow::RestoreStep(const Scenario& scenario, const std::optional<QString>& planFile) {
    ApplyScenario(scenario);
    // Read back from the controls, not copied from the argument: RecordEdit compares against what
    // they give, and any difference between the two would look like an edit.
    shownScenario_ = CurrentScenario();
    if (planFile) scenarioPath_ = *planFile;
    ++editSession_;
}

// Taking the focus away makes a line edit finish its entry, so an edit recorded on that is on the
// stack before the caller goes on. The session is advanced even if no editor was open, so later
// typing gets a new key.
void MainWindow::CommitOpenEditor() {
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focused) && settingsTab_->isAncestorOf(focused))
        focused->clearFocus();
    ++editSession_;
}

void MainWindow::OnUndo() {
    CommitOpenEditor();
    undoStack_->undo();
}

void MainWindow::OnRedo() {
    CommitOpenEditor();
    undoStack_->redo();
}

void MainWindow::OnDefaultSettings() {
    CommitOpenEditor();
    RecordStep(MIRETAN_PHRASE("miretan::MainWindow", "настройки по умолчанию"), [this] {
        // Only the tables are replaced; the rest of the scenario stays as it is. If they already
        // hold the defaults, RecordStep adds no step.
        Scenario defaults = CurrentScenario();
        defaults.tables = DefaultScenario().tables;
        ApplyScenario(defaults);
    });
}

void MainWindow::FillRecentMenu() {
    QMenu& menu = *historyButtons_.recentMenu;
    // The menu is rebuilt each time it opens, so it follows the list; clearing it also deletes its
    // old actions with their connections.
    menu.clear();
    const QStringList plans = RecentPlans();
    if (plans.isEmpty()) menu.addAction(tr("Нет недавних планов"))->setEnabled(false);
    for (const QString& path : plans) {
        QAction* action = menu.addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { OnOpenRecent(path); });
    }
}

void MainWindow::OnOpenRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        ForgetPlan(path);
        ShowNotice(tr("Файла «%1» больше нет. Он убран из недавних планов.").arg(path));
        return;
    }
    // Asked only once the file is known to exist, so a vanished plan does not bring up the
    // question of unsaved changes.
    if (SettleUnsavedChanges()) OpenScenarioFile(path);
}

Recovery MainWindow::CurrentRecovery() const {
    // The path goes out as UTF-8 and OfferRecovery reads it back the same way. An empty path means
    // a plan not saved yet.
    return {CurrentScenario(), scenarioPath_.toStdString(), {}};
}

// Goes through the files until one is restored: an unreadable one is set aside with a notice, a
// refused one is discarded. After a restore it returns true and leaves the remaining ones
// untouched.
bool MainWindow::OfferRecovery() {
    for (RecoveryKeeper::Orphan& orphan : RecoveryKeeper::FindOrphans()) {
        Recovery found;
        try {
            found = LoadRecoveryFile(CorePath(orphan.path));
        } catch (const std::exception& error) {
            orphan.SetAside();
            ShowNotice(
                tr("Несохранённые изменения не восстановлены: %1.").arg(TranslatedMessage(error)));
            continue;
        }
        const QString planFile = QString::fromStdString(found.planFile);
        const QDateTime changed =
            QDateTime::fromString(QString::fromStdString(found.changed), Qt::ISODate);
        if (!AskRestoreRecovery(changed, planFile)) {
            orphan.Discard();
            continue;
        }
        // The plan file is passed even when empty, so the step is recorded in any case and the
        // window takes over the recovered path.
        RecordStep(
            MIRETAN_PHRASE("miretan::MainWindow", "восстановление"),
            [&] { ApplyScenario(found.scenario); }, planFile);
        recovery_->WriteNow();  // this window's own file before the old one goes
        orphan.Discard();
        return true;
    }
    return false;
}

bool MainWindow::AskRestoreRecovery(const QDateTime& changed, const QString& planFile) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    tr("Восстановить несохранённые изменения?"), QMessageBox::NoButton, this);
    // The line of the change holds together: the box grows to its width rather than wrap the
    // time under the date.
    QString change =
        tr("Последнее изменение: %1")
            .arg(changed.isValid()
                     ? changed.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                     : tr("время неизвестно"));
    // Done after the date is filled in, so that the space between date and time is replaced too.
    change.replace(QLatin1Char(' '), QChar::Nbsp);
    box.setInformativeText(
        change + QLatin1Char('\n') +
        tr("План: %1").arg(planFile.isEmpty() ? tr("новый, ещё не сохранённый") : planFile));
    QPushButton* restore = box.addButton(tr("&Восстановить"), QMessageBox::AcceptRole);
    box.addButton(tr("&Не восстанавливать"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.exec();
    // Closing the box or pressing Escape counts as a refusal, upon which OfferRecovery discards
    // the file.
    return box.clickedButton() == restore;
}

void MainWindow::ShowNotice(const QString& text) {
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

}  // namespace miretan
