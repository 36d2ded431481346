// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's plan files: open, save, save as, the title with its change marker and the
// unsaved-changes question.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QUndoStack>

#include "error_box.h"
#include "file_dialog.h"
#include "main_window.h"
#include "recent_plans.h"
#include "recovery_keeper.h"
#include "report/core_path.h"
#include "report/plan_text.h"
#include "scenario/scenario_file.h"

namespace miretan {

namespace {

// A plan file dialog set up as every file dialog of the window, as the export's: the extension
// is added before the question about replacing a file, and the folder of the name chosen last is
// proposed while it exists.
QString AskPlanFileName(QWidget* parent, QFileDialog::AcceptMode mode, const QString& proposed) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(QCoreApplication::translate("MainWindow", "Планы МП (*.mpplan)"));
    PrepareFileDialog(dialog);
    dialog.setDefaultSuffix(QStringLiteral("mpplan"));
    const QFileInfo last(proposed);
    const bool folderKnown = last.path() != QStringLiteral(".") && last.dir().exists();
    if (mode == QFileDialog::AcceptSave)
        dialog.selectFile(folderKnown ? last.filePath() : last.fileName());
    else if (folderKnown)
        dialog.setDirectory(last.path());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// The sources of typing (RecordEdit): the motivation is 0, the cells of each settings table
// have a block of their own.
constexpr long long kFirstCellSource = 1'000'000;
constexpr long long kCellSourcesPerTable = 1'000'000;

// A settings cell as a step names it: a base value by its label («Сумма старта»), a cell of a
// table with a header by its column's header and its row («OC, %, строка 3»). The table's texts
// are kept as they are now and worded in the interface's language when the name is shown.
Words CellName(const CellTable& table, int column, int row) {
    const auto text = [&](int c, int r) { return Words::PlanData(table.GetCell(c, r)); };
    const auto empty = [&](int c, int r) {
        return QString::fromStdString(table.GetCell(c, r)).simplified().isEmpty();
    };
    if (table.FixedRows() == 0) {
        if (column > 0 && !empty(0, row)) return text(0, row);
        return Words::Of(MIRETAN_PHRASE("miretan::MainWindow", "строка %1, столбец %2"), row + 1,
                         column + 1);
    }
    const Words header =
        empty(column, 0)
            ? Words::Of(MIRETAN_PHRASE("miretan::MainWindow", "столбец %1"), column + 1)
            : text(column, 0);
    // A table headed both ways says in its corner what its rows are («Бонусная линия»).
    if (table.FixedCols() > 0 && !empty(0, 0))
        return Words::Of(MIRETAN_PHRASE("miretan::MainWindow", "%1 %2, столбец %3"), text(0, 0),
                         text(0, row), header);
    return Words::Of(MIRETAN_PHRASE("miretan::MainWindow", "%1, строка %2"), header, row);
}

}  // namespace

void MainWindow::ConnectScenarioActions() {
    auto shortcut = [this](const QKeySequence& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OnOpenScenario(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { OnSaveScenario(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { OnSaveScenarioAs(); });

    // Only the user's own edits: these signals do not come from the window's own settings. Typing
    // in the motivation (source 0) joins one step; a choice is a step alone.
    connect(calcPage_.depthBox, &QComboBox::activated, this,
            [this] { RecordEdit(MIRETAN_PHRASE("miretan::MainWindow", "глубина"), -1); });
    connect(calcPage_.monthCountBox, &QComboBox::activated, this, [this] {
        RecordEdit(MIRETAN_PHRASE("miretan::MainWindow", "количество месяцев"), -1);
    });
    connect(calcPage_.motivationEdit, &QLineEdit::textEdited, this,
            [this] { RecordEdit(MIRETAN_PHRASE("miretan::MainWindow", "мотивация"), 0); });
    connect(calcPage_.newModeBox, &QCheckBox::clicked, this,
            [this] { RecordEdit(MIRETAN_PHRASE("miretan::MainWindow", "режим «New»"), -1); });
}

void MainWindow::WatchScenarioEdits() {
    const StringGrid* grids[] = {settingsPage_.baseValuesGrid, settingsPage_.volumeDiscountGrid,
                                 settingsPage_.premiumGrid, settingsPage_.leaderBonusGrid,
                                 settingsPage_.extraBonusGrid};
    long long source = kFirstCellSource;
    for (const StringGrid* grid : grids) {
        const CellTable& table = grid->Model().Table();
        connect(&grid->Model(), &QAbstractItemModel::dataChanged, this,
                [this, &table, source](const QModelIndex& at) {
                    RecordEdit(Words::Of(MIRETAN_PHRASE("miretan::MainWindow", "ячейка «%1»"),
                                         CellName(table, at.column(), at.row())),
                               source + at.row() * 1000LL + at.column());
                });
        source += kCellSourcesPerTable;
    }

    scenarioButtons_ = BuildScenarioButtons(*settingsScroll_->widget());
    connect(scenarioButtons_.openButton, &QPushButton::clicked, this, [this] { OnOpenScenario(); });
    connect(scenarioButtons_.saveButton, &QPushButton::clicked, this, [this] { OnSaveScenario(); });
    connect(scenarioButtons_.saveAsButton, &QPushButton::clicked, this,
            [this] { OnSaveScenarioAs(); });
    ConnectScenarioTools();
    QWidget::setTabOrder(settingsPage_.extraBonusGrid, scenarioButtons_.openButton);
    ConnectHistoryButtons();
}

Scenario MainWindow::CurrentScenario() const {
    Scenario scenario;
    scenario.depth = Depth();
    scenario.months = MonthCount();
    scenario.motivation = MotivationPercent();
    scenario.newMode = NewMode();
    // Texts only: a copy of the window's tables would carry their grids' listeners along.
    CopyCellTexts(settings_, scenario.tables);
    return scenario;
}

void MainWindow::ApplyScenario(const Scenario& scenario) {
    applyingScenario_ = true;
    const auto done = qScopeGuard([this] { applyingScenario_ = false; });
    CopyCellTexts(scenario.tables, settings_);
    calcPage_.depthBox->setCurrentIndex(scenario.depth - 1);
    calcPage_.monthCountBox->setCurrentIndex(scenario.months - kMinMonths);
    calcPage_.motivationEdit->setText(QString::fromStdString(scenario.motivation));
    calcPage_.newModeBox->setChecked(scenario.newMode);
}

bool MainWindow::OpenScenarioFile(const QString& path) {
    bool opened = false;
    RunHandler(
        [&] {
            // Read and checked whole before anything in the window changes.
            const Scenario scenario = LoadScenarioFile(CorePath(path));
            RecordStep(
                Words::Of(MIRETAN_PHRASE("miretan::MainWindow", "открытие «%1»"),
                          QFileInfo(path).fileName().toStdString()),
                [&] { ApplyScenario(scenario); }, path);
            lastScenarioName_ = path;
            undoStack_->setClean();
            HistoryMoved();
            RememberPlan(path);
            opened = true;
        },
        [this](const std::exception& error) { ShowError(error); });
    return opened;
}

void MainWindow::OnOpenScenario() {
    if (!SettleUnsavedChanges()) return;
    const QString path = AskOpenScenarioName();
    if (!path.isEmpty()) OpenScenarioFile(path);
}

bool MainWindow::OnSaveScenario() {
    if (scenarioPath_.isEmpty()) return OnSaveScenarioAs();
    return SaveScenarioTo(scenarioPath_);
}

bool MainWindow::OnSaveScenarioAs() {
    const QString path = AskSaveScenarioName();
    return !path.isEmpty() && SaveScenarioTo(path);
}

bool MainWindow::SaveScenarioTo(const QString& path) {
    bool saved = false;
    // A cell editor still open on the settings page gives its text to the table first, as a
    // click on a button would.
    CommitOpenEditor();
    RunHandler(
        [&] {
            SaveScenarioFile(CurrentScenario(), CorePath(path));
            scenarioPath_ = path;
            lastScenarioName_ = path;
            undoStack_->setClean();
            HistoryMoved();
            RememberPlan(path);
            saved = true;
        },
        [this](const std::exception& error) { ShowError(error); });
    return saved;
}

void MainWindow::ShowScenarioTitle(bool changed) {
    // Qt shows "[*]" as the change marker; a literal one in a file name is written twice.
    QString title = QStringLiteral("Miretan");
    if (!scenarioPath_.isEmpty())
        title = QFileInfo(scenarioPath_)
                    .fileName()
                    .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) +
                QStringLiteral("[*] — ") + title;
    else if (changed)
        title += QStringLiteral("[*]");
    // The placeholder is in the title before the marker is set, and stays until it is cleared.
    if (changed) setWindowTitle(title);
    setWindowModified(changed);
    setWindowTitle(title);
}

bool MainWindow::SettleUnsavedChanges() {
    if (!isWindowModified()) return true;
    switch (AskSaveChanges()) {
        case SaveChangesAnswer::Save:
            return OnSaveScenario();
        case SaveChangesAnswer::Discard:
            return true;
        case SaveChangesAnswer::Cancel:
            break;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (SettleUnsavedChanges()) {
        recovery_->Remove();  // saved or given up: nothing is left to recover
        event->accept();
    } else {
        event->ignore();
    }
}

QString MainWindow::AskOpenScenarioName() {
    return AskPlanFileName(this, QFileDialog::AcceptOpen, lastScenarioName_);
}

QString MainWindow::AskSaveScenarioName() {
    return AskPlanFileName(this, QFileDialog::AcceptSave,
                           lastScenarioName_.isEmpty()
                               ? QCoreApplication::translate("MainWindow", "План")
                               : lastScenarioName_);
}

MainWindow::SaveChangesAnswer MainWindow::AskSaveChanges() {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QCoreApplication::translate("MainWindow", "Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    // Each answer has a key of its own; Escape cancels.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("MainWindow", "&Сохранить"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("MainWindow", "&Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MainWindow", "Отмена"));
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChangesAnswer::Save;
        case QMessageBox::Discard:
            return SaveChangesAnswer::Discard;
        default:
            return SaveChangesAnswer::Cancel;
    }
}

void MainWindow::RunDialog(QDialog& dialog) { dialog.exec(); }

}  // namespace miretan
