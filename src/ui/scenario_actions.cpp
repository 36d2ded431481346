// The main window's plan files: open, save, save as, the title with its change marker and the
// unsaved-changes question.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

#include "core_path.h"
#include "error_box.h"
#include "file_dialog.h"
#include "main_window.h"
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
    dialog.setNameFilter(QStringLiteral("Планы МП (*.mpplan)"));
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

    // Only the user's own edits: these signals do not come from the window's own settings.
    auto changed = [this] { MarkScenarioChanged(); };
    connect(calcPage_.depthBox, &QComboBox::activated, this, changed);
    connect(calcPage_.monthCountBox, &QComboBox::activated, this, changed);
    connect(calcPage_.motivationEdit, &QLineEdit::textEdited, this, changed);
    connect(calcPage_.newModeBox, &QCheckBox::clicked, this, changed);
}

void MainWindow::WatchScenarioEdits() {
    for (StringGrid* grid :
         {settingsPage_.baseValuesGrid, settingsPage_.volumeDiscountGrid, settingsPage_.premiumGrid,
          settingsPage_.leaderBonusGrid, settingsPage_.extraBonusGrid})
        connect(&grid->Model(), &QAbstractItemModel::dataChanged, this,
                [this] { MarkScenarioChanged(); });

    scenarioButtons_ = BuildScenarioButtons(*settingsTab_);
    connect(scenarioButtons_.openButton, &QPushButton::clicked, this, [this] { OnOpenScenario(); });
    connect(scenarioButtons_.saveButton, &QPushButton::clicked, this, [this] { OnSaveScenario(); });
    connect(scenarioButtons_.saveAsButton, &QPushButton::clicked, this,
            [this] { OnSaveScenarioAs(); });
    ConnectScenarioTools();
    QWidget::setTabOrder(settingsPage_.extraBonusGrid, scenarioButtons_.openButton);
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
    calcPage_.monthCountBox->setCurrentIndex(scenario.months - 1);
    calcPage_.motivationEdit->setText(QString::fromStdString(scenario.motivation));
    calcPage_.newModeBox->setChecked(scenario.newMode);
}

bool MainWindow::OpenScenarioFile(const QString& path) {
    bool opened = false;
    RunHandler(
        [&] {
            // Read and checked whole before anything in the window changes.
            const Scenario scenario = LoadScenarioFile(CorePath(path));
            ApplyScenario(scenario);
            scenarioPath_ = path;
            lastScenarioName_ = path;
            ShowScenarioTitle(false);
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
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focused) && settingsTab_->isAncestorOf(focused))
        focused->clearFocus();
    RunHandler(
        [&] {
            SaveScenarioFile(CurrentScenario(), CorePath(path));
            scenarioPath_ = path;
            lastScenarioName_ = path;
            ShowScenarioTitle(false);
            saved = true;
        },
        [this](const std::exception& error) { ShowError(error); });
    return saved;
}

void MainWindow::MarkScenarioChanged() {
    if (!applyingScenario_ && !isWindowModified()) ShowScenarioTitle(true);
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
    if (SettleUnsavedChanges())
        event->accept();
    else
        event->ignore();
}

QString MainWindow::AskOpenScenarioName() {
    return AskPlanFileName(this, QFileDialog::AcceptOpen, lastScenarioName_);
}

QString MainWindow::AskSaveScenarioName() {
    return AskPlanFileName(
        this, QFileDialog::AcceptSave,
        lastScenarioName_.isEmpty() ? QStringLiteral("План") : lastScenarioName_);
}

MainWindow::SaveChangesAnswer MainWindow::AskSaveChanges() {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QStringLiteral("Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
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
