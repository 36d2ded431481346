// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. It owns the plan table and the five settings tables for the whole life of
// the program, shows them in its grids, and is the run's source of inputs: Depth, MonthCount,
// MotivationPercent and NewMode are read from its controls whenever a step asks.
//
// The code names each control for what it does; tests and accessibility tools find it by its
// object name:
//
//   object name   member                            handler
//   Form1         MainWindow                        LoadDefaults, FitToWindow
//   PageControl1  tabs_
//   TabSheet1     calcTab_
//   TabSheet2     settingsTab_
//   TabSheet3     chartTab_                         (its controls: ChartPage)
//   BitBtn3       calcPage_.calculateButton         OnCalculate
//   CheckBox1     calcPage_.newModeBox
//   ComboBox2     calcPage_.depthBox                OnDepthChosen
//   ComboBox3     calcPage_.monthCountBox
//   Edit4         calcPage_.motivationEdit          OnMotivationKey
//   Image1        calcPage_.firstBanner             OnFirstBannerClicked
//   Image3        calcPage_.secondBanner            OnSecondBannerClicked
//   Image2        calcPage_.infoPicture             OnInfoClicked
//   BitBtn2       calcPage_.exportButton            OnExport
//   ReportButton  calcPage_.reportButton            OnReport
//   GroupBox4     calcPage_.planBox
//   StringGrid4   calcPage_.planGrid
//   Label5/6/12   calcPage_.depthCaption, monthCountCaption, motivationCaption
//   ExplanationPanel  explanationPanel_               OnExplainCell (a click on a plan cell,
//                                                     Enter or F1 on it, «Как посчитано?»),
//                                                     ShowOperand (an operand's link)
//   GroupBox1     settingsPage_.baseValuesBox       (StringGrid1: baseValuesGrid)
//   GroupBox2     settingsPage_.volumeDiscountBox   (StringGrid2: volumeDiscountGrid)
//   GroupBox3     settingsPage_.premiumBox          (StringGrid3: premiumGrid)
//   GroupBox5     settingsPage_.leaderBonusBox      (StringGrid5: leaderBonusGrid,
//                                                    Label1: groupCountCaption)
//   GroupBox6     settingsPage_.extraBonusBox       (StringGrid6: extraBonusGrid)
//   BitBtn1       settingsPage_.applyButton         OnApply
//   OpenPlanButton      scenarioButtons_.openButton      OnOpenScenario (Ctrl+O)
//   SavePlanButton      scenarioButtons_.saveButton      OnSaveScenario (Ctrl+S)
//   SavePlanAsButton    scenarioButtons_.saveAsButton    OnSaveScenarioAs (Ctrl+Shift+S)
//   PinPlanButton       scenarioButtons_.pinButton       OnPinScenario
//   ComparePlansButton  scenarioButtons_.compareButton   OnCompare
//   GoalSeekButton      scenarioButtons_.goalSeekButton  OnGoalSeek
//   PinnedPlanCaption   scenarioButtons_.pinnedCaption   (set by OnPinScenario)
//   UndoButton          historyButtons_.undoButton       OnUndo (Ctrl+Z)
//   RedoButton          historyButtons_.redoButton       OnRedo (Ctrl+Shift+Z, Ctrl+Y)
//   DefaultSettingsButton  historyButtons_.defaultsButton  OnDefaultSettings
//   RecentPlansButton   historyButtons_.recentButton     (RecentPlansMenu) OnOpenRecent
//
// Every change of the plan's inputs is one step of the window's history (History()): undone and
// redone by the buttons and keys, the title's change marker following its saved state. While
// changes are not saved, a recovery file keeps them (recovery_keeper.h); OfferRecovery brings
// back the file a window that ended abnormally left.
//
// No handler lets an exception out: a failure ends it where it is and shows the error box.
//
// The dialogs, message boxes and web links go through virtual hooks so that tests can drive
// the window without modal windows or a browser.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

#include "calc/explanation.h"
#include "calc/plan_calculation.h"
#include "calc/run_inputs.h"
#include "calc_page.h"
#include "history_buttons.h"
#include "model/cell_table.h"
#include "report/plan_report.h"
#include "scenario/scenario.h"
#include "scenario_buttons.h"
#include "settings/settings_tables.h"
#include "settings_page.h"

class QDateTime;
class QDialog;
class QMenu;
class QScrollArea;
class QTabWidget;
class QUndoStack;

namespace miretan {

class AboutWindow;
class ChartPage;
class ExplanationPanel;
class RecoveryKeeper;
struct Recovery;

class MainWindow : public QWidget, public RunInputs {
    Q_OBJECT

public:
    static constexpr int kOuterWidth = 1202;
    static constexpr int kOuterHeight = 624;

    explicit MainWindow(AboutWindow& about, QWidget* parent = nullptr);
    ~MainWindow() override;

    // RunInputs
    int Depth() const override;
    int MonthCount() const override;
    std::string MotivationPercent() const override;
    bool NewMode() const override;

    CellTable& PlanTable() { return planTable_; }
    SettingsTables& Settings() { return settings_; }
    // The settings page's controls, built when its tab is first opened or when asked for here.
    // Its tables exist from the start: the run reads them, not the controls.
    SettingsPage& SettingsControls();
    // The chart page, whose controls are made when its tab is first opened.
    ChartPage& ChartControls() { return *chartPage_; }

    // The start-up state: the calculation page, the default selections, the empty plan and the
    // default settings.
    void LoadDefaults();
    // Lets the plan box and grid follow the window's outer height (its width is held fixed).
    void FitToWindow();
    void OnCalculate();
    void OnExport();
    // «Отчёт PDF…»: the report of the run the plan table shows (disabled before the first run
    // and after a run that completed no month).
    void OnReport();
    void OnApply();
    void OnDepthChosen();  // a depth below 3 goes back to 3
    void OnMotivationKey(QChar& key) const;
    void OnFirstBannerClicked();
    void OnSecondBannerClicked();
    void OnInfoClicked();  // opens the About window

    // Explanations (explanation_actions.cpp): every run records how it computed each cell.
    // Shows the plan cell's explanation in the panel under the grid; header cells show none.
    void OnExplainCell(const QModelIndex& index);
    // Selects an operand's cell: in the plan grid, or on the settings page; the motivation field.
    void ShowOperand(const ValueSource& from);
    QMenu& PlanCellMenu() { return *planCellMenu_; }  // the plan grid's context menu
    // Whether «Отчёт PDF…» adds the appendix «Как посчитано» (the report dialog's check box).
    bool ReportExplained() const { return reportExplained_; }

    // Plan files and the scenario tools (scenario_actions.cpp). The title names the open file
    // and marks unsaved changes; every edit of a setting or an input is a change.
    Scenario CurrentScenario() const;
    // Every cell text and input set from the scenario, as typing them would; the plan table
    // stays until the next run.
    void ApplyScenario(const Scenario& scenario);
    // Opens the file without asking about unsaved changes (the program's start does this): a
    // refused file changes nothing and shows the error box. True when it was opened.
    bool OpenScenarioFile(const QString& path);
    void OnOpenScenario();
    bool OnSaveScenario();  // true when saved
    bool OnSaveScenarioAs();
    void OnPinScenario();  // keeps the plan as it is now as the second plan of a comparison
    void OnCompare();
    void OnGoalSeek();
    const QString& ScenarioPath() const { return scenarioPath_; }
    const std::optional<Scenario>& PinnedScenario() const { return pinnedScenario_; }

    // The history of the plan's inputs and what moves in it (history_actions.cpp). An undo first
    // ends the typing in an open cell editor, which is a step of its own.
    QUndoStack& History() { return *undoStack_; }
    void OnUndo();
    void OnRedo();
    void OnDefaultSettings();  // every settings table back to the plan's defaults, one step
    void OnOpenRecent(const QString& path);
    RecoveryKeeper& RecoveryFile() { return *recovery_; }
    // At start: offers the recovery files of windows that ended without removing them, the
    // newest first, until one is restored (true) or none is left.
    bool OfferRecovery();

    enum class SaveChangesAnswer { Save, Discard, Cancel };

signals:
    // Every text of the window has been put into the interface's new language.
    void InterfaceLanguageChanged();

protected:
    virtual void ShowError(const std::exception& error);
    // The workbook's path, or an empty text when the user cancels.
    virtual QString AskExportFileName();
    // The chart image's path (PNG or SVG), or an empty text when the user cancels.
    virtual QString AskChartFileName();
    // The PDF report's path, or an empty text when the user cancels; its check box sets
    // whether the report explains the last month (ReportExplained).
    virtual QString AskReportFileName();
    virtual void ShowExportDone();
    // «Отчёт сохранён: path», after «Отчёт PDF…» wrote the report.
    virtual void ShowReportDone(const QString& path);
    virtual void OpenAddress(const QString& address);
    // A plan file's path, or an empty text when the user cancels.
    virtual QString AskOpenScenarioName();
    virtual QString AskSaveScenarioName();
    virtual SaveChangesAnswer AskSaveChanges();  // «Сохранить изменения?»
    // «Восстановить несохранённые изменения?» for a plan changed last at `changed` whose file is
    // `planFile` ("" for a plan never saved): true to restore it.
    virtual bool AskRestoreRecovery(const QDateTime& changed, const QString& planFile);
    virtual void ShowNotice(const QString& text);  // an information box
    // Shows the comparison and goal-seek dialogs modally.
    virtual void RunDialog(QDialog& dialog);
    void closeEvent(QCloseEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;  // the focus at the first showing
    void changeEvent(QEvent* event) override;    // the interface's language
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Body>
    void Handle(Body&& body);
    void FitPlanGrid();
    void RetranslateTabs();
    void ShowReportable();  // «Отчёт PDF…» enabled for the last run, or its tooltip says why not
    void ShowPinnedCaption();
    void ConnectScenarioActions();  // the shortcuts and the inputs' edits, at start
    void WatchScenarioEdits();      // the settings page's grids and buttons, once built
    void ConnectScenarioTools();    // pin, compare, goal seek (scenario_tools.cpp)
    bool SettleUnsavedChanges();    // false when the user cancels or the save fails
    bool SaveScenarioTo(const QString& path);
    void ShowScenarioTitle(bool changed);
    void ConnectExplanations();    // the panel, the grid's clicks, keys and menu, at start
    void PlaceExplanationPanel();  // the grid gives the open panel room under it
    bool ExplanationKey(QObject* watched, QEvent* event);  // Enter or F1 on the plan grid
    void ConnectHistory();         // the stack, its keys, the recovery file (history_actions.cpp)
    void ConnectHistoryButtons();  // once the settings page is built
    void HistoryMoved();           // the title and the recovery file follow the saved state
    // A change the user has just made in the control `source` (>= 0: typing there joins the
    // step before while the focus stays; < 0: a step alone).
    void RecordEdit(const Words& name, long long source);
    // A change the window makes: `change` sets the inputs; a new file name is a step even when
    // the plan stays the same.
    void RecordStep(const Words& name, const std::function<void()>& change,
                    const std::optional<QString>& planFile = std::nullopt);
    void RestoreStep(const Scenario& scenario, const std::optional<QString>& planFile);
    void CommitOpenEditor();  // a cell editor still open gives its text to the table
    void FillRecentMenu();
    Recovery CurrentRecovery() const;

    AboutWindow& about_;
    CellTable planTable_;
    SettingsTables settings_;
    PlanCalculation calculation_;
    QTabWidget* tabs_;
    QWidget* calcTab_;
    QWidget* settingsTab_;
    QWidget* chartTab_;
    ChartPage* chartPage_ = nullptr;
    CalcPage calcPage_{};
    SettingsPage settingsPage_{};
    bool settingsBuilt_ = false;
    QScrollArea* settingsScroll_ = nullptr;  // the settings page's controls are on its widget()
    QString lastExportName_;
    QString lastChartName_;
    QString lastReportName_;
    std::string runStopMessage_;  // the last run's error box text; "" when it completed
    // What the last run was given, read when it ended: the report describes the run the table
    // shows, not the controls as they are since. None before the first run.
    std::optional<ReportInputs> runInputs_;
    int runCompletedMonths_ = 0;  // of the last run: a report needs one at least
    ScenarioButtons scenarioButtons_{};
    QString scenarioPath_;
    QString lastScenarioName_;
    bool applyingScenario_ = false;  // the window's own cell writes are no edits
    std::optional<Scenario> pinnedScenario_;
    QString pinnedAt_;  // the time «Закрепить» was last pressed, for the line that says so
    std::unique_ptr<ExplanationRecorder> explanations_;  // the last run's; null before one
    ExplanationPanel* explanationPanel_ = nullptr;
    QMenu* planCellMenu_ = nullptr;
    QPersistentModelIndex menuCell_;       // the cell the context menu was opened on
    std::optional<ValueSource> stopCell_;  // the cell a stopped run could not read, for its box
    bool reportExplained_ = false;  // the report dialog's «Приложение „Как посчитано“»
    bool shownBefore_ = false;
    QUndoStack* undoStack_ = nullptr;
    Scenario shownScenario_;     // the inputs as the history last left them
    long long editSession_ = 0;  // moves on with the focus: typing joins steps only within one
    HistoryButtons historyButtons_{};
    RecoveryKeeper* recovery_ = nullptr;
};

}  // namespace miretan
