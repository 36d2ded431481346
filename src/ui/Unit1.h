#pragma once
// The main window. It owns the plan table and the five settings tables for the whole life of
// the program, shows them in its grids, and is the run's source of inputs: Depth, MonthCount,
// MotivationPercent and NewMode are read from its controls whenever a step asks.
//
// Each handler carries the name of its control and event. The export button is BitBtn2 with
// handler BitBtn1Click; the apply button is BitBtn1 with handler BitBtn2Click. No handler lets
// an exception out: a failure ends it where it is and shows the error box.
//
// The dialogs, message boxes and web links go through virtual hooks so that tests can drive
// the window without modal windows or a browser.

#include <exception>

#include <QString>
#include <QWidget>

#include "calc/plan_calculation.h"
#include "calc/run_inputs.h"
#include "calc_page.h"
#include "model/cell_table.h"
#include "settings/settings_tables.h"
#include "settings_page.h"

class QTabWidget;

namespace miretan {

class TForm3;

class TForm1 : public QWidget, public RunInputs {
    Q_OBJECT

public:
    static constexpr int kOuterWidth = 1202;
    static constexpr int kOuterHeight = 624;

    explicit TForm1(TForm3& about, QWidget* parent = nullptr);
    ~TForm1() override;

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

    void FormCreate();
    void FormResize();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBox2Change();
    void Edit4KeyPress(QChar& key) const;
    void Image1Click();
    void Image2Click();
    void Image3Click();

protected:
    virtual void ShowError(const std::exception& error);
    // The workbook's path, or an empty text when the user cancels.
    virtual QString AskExportFileName();
    virtual void ShowExportDone();
    virtual void OpenAddress(const QString& address);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Body>
    void Handle(Body&& body);
    void FitPlanGrid();

    TForm3& form3_;
    CellTable planTable_;
    SettingsTables settings_;
    PlanCalculation calculation_;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    CalcPage calc_{};
    SettingsPage settingsPage_{};
    bool settingsBuilt_ = false;
    QString lastExportName_;
    bool centred_ = false;
};

}  // namespace miretan
