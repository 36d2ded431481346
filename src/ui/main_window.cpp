// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>
#include <utility>

#include "about_window.h"
#include "calc/plan_figures.h"
#include "calc/plan_layout.h"
#include "calc/run_defaults.h"
#include "chart_page.h"
#include "error_box.h"
#include "explanation_panel.h"
#include "interface_language.h"
#include "model/errors.h"
#include "motivation_filter.h"
#include "outer_size.h"
#include "picture_label.h"
#include "recovery_keeper.h"
#include "report/summary_lines.h"
#include "report_file.h"
#include "save_dialog.h"
#include "scrolled_page.h"
#include "ui/site_addresses.h"
#include "workbook_file.h"

namespace miretan {

MainWindow::MainWindow(AboutWindow& about, QWidget* parent)
    : QWidget(parent),
      about_(about),
      planTable_(MakePlanTable()),
      calculation_(planTable_, settings_, *this),
      tabs_(new QTabWidget(this)),
      calcTab_(new QWidget),
      settingsTab_(new QWidget),
      chartTab_(new QWidget) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Miretan"));
    // The width is fixed and only the height the user's: the window manager is told so.
    new OuterSizeKeeper(*this, QSize(kOuterWidth, kOuterHeight), OuterSizeKeeper::Held::Width,
                        OuterSizeKeeper::Centre::AtFirstShow);
    setMinimumHeight(300);

    tabs_->setObjectName(QStringLiteral("PageControl1"));
    calcTab_->setObjectName(QStringLiteral("TabSheet1"));
    settingsTab_->setObjectName(QStringLiteral("TabSheet2"));
    chartTab_->setObjectName(QStringLiteral("TabSheet3"));
    tabs_->addTab(calcTab_, QString());
    tabs_->addTab(settingsTab_, QString());
    tabs_->addTab(chartTab_, QString());
    RetranslateTabs();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    // Page to page from anywhere in the window: the tab widget's own Ctrl+Tab reaches it only
    // where the focused control lets the key through, and a combo box does not.
    auto pageKeys = [this](const QList<QKeySequence>& keys, int step) {
        for (const QKeySequence& key : keys)
            connect(new QShortcut(key, this, nullptr, nullptr, Qt::WindowShortcut),
                    &QShortcut::activated, this, [this, step] {
                        tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) %
                                               tabs_->count());
                    });
    };
    pageKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    pageKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             -1);

    calcPage_ = BuildCalcPage(*calcTab_, planTable_);
    ConnectExplanations();
    // The settings and chart pages are hidden at start-up; their controls wait for their first
    // showing.
    settingsTab_->installEventFilter(this);
    chartPage_ = new ChartPage(*chartTab_, planTable_,
                               {[this] { return AskChartFileName(); },
                                [this](const std::exception& error) { ShowError(error); }});

    connect(calcPage_.calculateButton, &QPushButton::clicked, this, &MainWindow::OnCalculate);
    connect(calcPage_.exportButton, &QPushButton::clicked, this, &MainWindow::OnExport);
    connect(calcPage_.reportButton, &QPushButton::clicked, this, &MainWindow::OnReport);
    calcPage_.reportButton->setEnabled(false);  // until a run gives it something to report
    connect(calcPage_.depthBox, &QComboBox::activated, this, &MainWindow::OnDepthChosen);
    connect(calcPage_.firstBanner, &PictureLabel::clicked, this, &MainWindow::OnFirstBannerClicked);
    connect(calcPage_.infoPicture, &PictureLabel::clicked, this, &MainWindow::OnInfoClicked);
    connect(calcPage_.secondBanner, &PictureLabel::clicked, this,
            &MainWindow::OnSecondBannerClicked);
    new KeyPressFilter(*calcPage_.motivationEdit, [this](QChar& key) { OnMotivationKey(key); });
    connect(&calcPage_.planGrid->Model(), &CellTableModel::GeometryChanged, this,
            &MainWindow::FitPlanGrid);
    // Enter presses the focused button, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    ConnectHistory();
    ConnectScenarioActions();

    LoadDefaults();
}

MainWindow::~MainWindow() {
    // Hidden while the tables still exist: a cell editor left open commits its text as focus
    // leaves it, which QWidget's own destructor would do after the tables are gone.
    hide();
    // What the history does after this would reach a window half gone: its end is normal, and
    // the recovery file goes with it.
    disconnect(qApp, nullptr, this, nullptr);
    undoStack_->disconnect();
    delete undoStack_;
    undoStack_ = nullptr;
    delete recovery_;
    recovery_ = nullptr;
}

int MainWindow::Depth() const { return calcPage_.depthBox->currentIndex() + 1; }
int MainWindow::MonthCount() const { return calcPage_.monthCountBox->currentIndex() + kMinMonths; }
std::string MainWindow::MotivationPercent() const {
    return calcPage_.motivationEdit->text().toStdString();
}
bool MainWindow::NewMode() const { return calcPage_.newModeBox->isChecked(); }

template <typename Body>
void MainWindow::Handle(Body&& body) {
    RunHandler(std::forward<Body>(body), [this](const std::exception& error) { ShowError(error); });
}

void MainWindow::LoadDefaults() {
    Handle([this] {
        tabs_->setCurrentWidget(calcTab_);
        calcPage_.monthCountBox->clear();
        for (int n = kMinMonths; n <= kMaxMonths; ++n)
            calcPage_.monthCountBox->addItem(QString::number(n));
        calcPage_.depthBox->setCurrentIndex(kDefaultDepth - 1);
        calcPage_.monthCountBox->setCurrentIndex(kDefaultMonths - kMinMonths);
        {
            CellTableModel::BulkChange bulk(calcPage_.planGrid->Model());
            calculation_.LayoutPlanTable();
        }
        explanations_.reset();
        explanationPanel_->hide();
        FillSettingsDefaults(settings_);
        shownScenario_ = CurrentScenario();
        undoStack_->clear();
    });
}

void MainWindow::FitToWindow() {
    Handle([this] {
        // The outer width is held by the size keeper; the plan area follows the outer height.
        // Maximised, the window fills the screen's work area, and that is its outer height: the
        // frame margins Qt knows may still be those of the normal frame when the resize comes
        // (a window manager that drops the borders of a maximised window says so afterwards).
        const QScreen* shown = screen();
        const int outerHeight =
            isMaximized() && shown ? shown->availableGeometry().height() : frameGeometry().height();
        calcPage_.planBox->resize(calcPage_.planBox->width(), outerHeight - 130);
        calcPage_.planGrid->resize(calcPage_.planGrid->width(), calcPage_.planBox->height() - 30);
        PlaceExplanationPanel();
    });
}

void MainWindow::OnCalculate() {
    Handle([this] {
        std::exception_ptr failure;
        std::string stopMessage;
        // Every run records its explanations; the panel's last one belongs to the run before.
        explanations_ = std::make_unique<ExplanationRecorder>(settings_);
        explanationPanel_->hide();
        stopCell_.reset();
        {
            // One reset for the whole run, ended also when the run stops on a failure, so the
            // grid shows the table as the run left it behind the error box.
            CellTableModel::BulkChange bulk(calcPage_.planGrid->Model());
            try {
                calculation_.RunCalculation(explanations_.get());
            } catch (const std::exception& error) {
                failure = std::current_exception();
                stopMessage = ErrorBoxText(error);
                if (const auto& stop = explanations_->Stop(); stop && stop->cell)
                    stopCell_ = stop->cell;
            }
        }
        // The inputs the run read are still the controls' and tables' now; later edits do not
        // change what the report of this run says.
        runInputs_ = ReadReportInputs(*this, settings_);
        runCompletedMonths_ =
            ReadPlanFigures(planTable_, Depth(), FigureSet::Income).completedMonths;
        runStopMessage_ = stopMessage;
        ShowReportable();
        // The chart shows the run as it ended before the error box opens over it.
        chartPage_->RunEnded(Depth(), stopMessage);
        if (failure) std::rethrow_exception(failure);
    });
}

void MainWindow::OnExport() {
    Handle([this] {
        const QString path = AskExportFileName();
        if (path.isEmpty()) return;
#ifdef MIRETAN_WITH_EXPORT
        const QString error = WriteWorkbookFile(planTable_, path);
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
        ShowExportDone();
#else
        throw std::runtime_error("This build of the program cannot write workbooks");
#endif
    });
}

void MainWindow::OnReport() {
    Handle([this] {
        if (!runInputs_ || runCompletedMonths_ == 0) return;  // nothing to report
        const QString path = AskReportFileName();
        if (path.isEmpty()) return;
        const QString error = WriteReportFile(planTable_, *runInputs_, runStopMessage_, path,
                                              reportExplained_ ? explanations_.get() : nullptr);
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
        ShowReportDone(path);
    });
}

void MainWindow::ShowReportable() {
    // A run stopped in its first month has no figures to report: disabled, as the chart page's
    // «Сохранить график…» is then, with the chart page's line as the reason.
    const bool ran = runInputs_.has_value();
    calcPage_.reportButton->setEnabled(ran && runCompletedMonths_ > 0);
    calcPage_.reportButton->setToolTip(
        ran && runCompletedMonths_ == 0 ? StoppedRunText(1, runStopMessage_) : QString());
}

void MainWindow::OnApply() {
    Handle([this] { tabs_->setCurrentWidget(calcTab_); });
}

void MainWindow::OnDepthChosen() {
    Handle([this] {
        if (Depth() < kMinDepth) calcPage_.depthBox->setCurrentIndex(kMinDepth - 1);
    });
}

void MainWindow::OnMotivationKey(QChar& key) const {
    const QLineEdit& edit = *calcPage_.motivationEdit;
    const int caret = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    key = FilterMotivationKey(edit.text(), caret, key);
}

void MainWindow::OnFirstBannerClicked() {
    Handle([this] { OpenAddress(SiteAddress1()); });
}

void MainWindow::OnSecondBannerClicked() {
    Handle([this] { OpenAddress(SiteAddress2()); });
}

void MainWindow::OnInfoClicked() {
    Handle([this] { about_.exec(); });
}

void MainWindow::ShowError(const std::exception& error) {
    // After a run that stopped on a text it could not read, the box offers to show that cell.
    if (const std::optional<ValueSource> cell = std::exchange(stopCell_, std::nullopt)) {
        if (ShowErrorBoxOffering(this, error, tr("Показать ячейку"))) ShowOperand(*cell);
        return;
    }
    ShowErrorBox(this, error);
}

QString MainWindow::AskExportFileName() {
    return AskSaveFileName(this,
                           {{QCoreApplication::translate("MainWindow", "Файлы Excel (*.xlsx)"),
                             QStringLiteral("xlsx")}},
                           QCoreApplication::translate("MainWindow", "МП"), lastExportName_);
}

QString MainWindow::AskChartFileName() { return AskChartImageName(this, lastChartName_); }

QString MainWindow::AskReportFileName() {
    return AskReportName(this, lastReportName_, reportExplained_);
}

void MainWindow::ShowExportDone() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QCoreApplication::translate("MainWindow", "МП успешно экспортирован!"),
                    QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::ShowReportDone(const QString& path) {
    QMessageBox box(QMessageBox::Information, tr("Information"),
                    tr("Отчёт сохранён: %1").arg(QDir::toNativeSeparators(path)), QMessageBox::Ok,
                    this);
    box.exec();
}

void MainWindow::OpenAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));  // a failure shows nothing, as with any link
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitToWindow();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(shownBefore_, true)) return;
    // The window opens with the focus on the first control of the page's tab order, so that
    // Space or Enter runs the plan at once; it gets it when the window becomes active.
    if (tabs_->currentWidget() == calcTab_)
        calcPage_.calculateButton->setFocus(Qt::ActiveWindowFocusReason);
}

SettingsPage& MainWindow::SettingsControls() {
    if (settingsBuilt_) return settingsPage_;
    settingsBuilt_ = true;
    settingsTab_->removeEventFilter(this);
    // The controls stand on a scrolled content at their places on the page: a short window
    // scrolls them rather than cut the lower ones off.
    settingsScroll_ = MakeScrolledPage(*settingsTab_, "SettingsScroll");
    settingsPage_ = BuildSettingsPage(*settingsScroll_->widget(), settings_);
    connect(settingsPage_.applyButton, &QPushButton::clicked, this, &MainWindow::OnApply);
    QComboBox* languages = settingsPage_.languageBox;
    connect(languages, &QComboBox::activated, this, [this, languages](int index) {
        Handle([&] {
            const QString code = languages->itemData(index).toString();
            if (const auto language = LanguageNamed(code.toStdString())) ChooseLanguage(*language);
        });
    });
    settingsPage_.applyButton->setAutoDefault(true);
    WatchScenarioEdits();
    KeepRowBelowPremiums(settingsPage_);
    FitScrolledContent(*settingsScroll_);
    // After the row under the premiums has moved with their box.
    connect(settingsPage_.premiumGrid, &StringGrid::SectionsSized, settingsScroll_,
            [this] { FitScrolledContent(*settingsScroll_); });
    // Children made after their parent was shown stay hidden until shown themselves.
    if (settingsTab_->isVisible()) {
        settingsScroll_->show();
        for (QWidget* child :
             settingsScroll_->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();
    }
    return settingsPage_;
}

void MainWindow::RetranslateTabs() {
    tabs_->setTabText(tabs_->indexOf(calcTab_),
                      QCoreApplication::translate("MainWindow", "Расчет &МП"));
    tabs_->setTabText(tabs_->indexOf(settingsTab_),
                      QCoreApplication::translate("MainWindow", "&Настройки расчета МП"));
    tabs_->setTabText(tabs_->indexOf(chartTab_),
                      QCoreApplication::translate("MainWindow", "Гра&фик"));
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The grids and the chart page retranslate themselves on the same event.
    RetranslateTabs();
    // Qt names the tab bar's scroll buttons once, when it makes them.
    for (auto* button : tabs_->tabBar()->findChildren<QToolButton*>()) {
        if (button->objectName() == QStringLiteral("ScrollLeftButton"))
            button->setAccessibleName(QTabBar::tr("Scroll Left"));
        else if (button->objectName() == QStringLiteral("ScrollRightButton"))
            button->setAccessibleName(QTabBar::tr("Scroll Right"));
    }
    RetranslateCalcPage(calcPage_);
    ShowReportable();
    if (settingsBuilt_) {
        RetranslateSettingsPage(settingsPage_);
        RetranslateScenarioButtons(scenarioButtons_);
        RetranslateHistoryButtons(historyButtons_);
        ShowPinnedCaption();
    }
    emit InterfaceLanguageChanged();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Built while the page is being shown, before the tab widget gives the focus to a control
    // on it.
    if (watched == settingsTab_ && event->type() == QEvent::Show) SettingsControls();
    if (ExplanationKey(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

void MainWindow::FitPlanGrid() {
    const int months = planTable_.ColCount() - 1;
    calcPage_.planGrid->resize(PlanGridWidth(months), calcPage_.planGrid->height());
}

}  // namespace miretan
