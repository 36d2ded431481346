#include "main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "about_window.h"
#include "calc/plan_layout.h"
#include "error_box.h"
#include "motivation_filter.h"
#include "picture_label.h"
#include "ui/site_addresses.h"
#ifdef MIRETAN_WITH_EXPORT
#include "export/workbook_export.h"
#endif

namespace miretan {

MainWindow::MainWindow(AboutWindow& about, QWidget* parent)
    : QWidget(parent),
      about_(about),
      planTable_(MakePlanTable()),
      calculation_(planTable_, settings_, *this),
      tabs_(new QTabWidget(this)),
      calcTab_(new QWidget),
      settingsTab_(new QWidget) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Miretan"));
    resize(kOuterWidth, kOuterHeight);
    setMinimumHeight(300);

    tabs_->setObjectName(QStringLiteral("PageControl1"));
    calcTab_->setObjectName(QStringLiteral("TabSheet1"));
    settingsTab_->setObjectName(QStringLiteral("TabSheet2"));
    tabs_->addTab(calcTab_, QStringLiteral("Расчет МП"));
    tabs_->addTab(settingsTab_, QStringLiteral("Настройки расчета МП"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);

    calcPage_ = BuildCalcPage(*calcTab_, planTable_);
    // The settings page is hidden at start-up; its controls wait for its first showing.
    settingsTab_->installEventFilter(this);

    connect(calcPage_.calculateButton, &QPushButton::clicked, this, &MainWindow::OnCalculate);
    connect(calcPage_.exportButton, &QPushButton::clicked, this, &MainWindow::OnExport);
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
    ConnectScenarioActions();

    LoadDefaults();
}

MainWindow::~MainWindow() = default;

int MainWindow::Depth() const { return calcPage_.depthBox->currentIndex() + 1; }
int MainWindow::MonthCount() const { return calcPage_.monthCountBox->currentIndex() + 1; }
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
        for (int n = 1; n <= 12; ++n) calcPage_.monthCountBox->addItem(QString::number(n));
        calcPage_.depthBox->setCurrentIndex(2);
        calcPage_.monthCountBox->setCurrentIndex(11);
        {
            CellTableModel::BulkChange bulk(calcPage_.planGrid->Model());
            calculation_.LayoutPlanTable();
        }
        FillSettingsDefaults(settings_);
    });
}

void MainWindow::FitToWindow() {
    Handle([this] {
        // The frame is not ours to size: hold its outer width and derive the client's.
        const QRect outer = frameGeometry();
        const int frameWidth = outer.width() - width();
        if (outer.width() != kOuterWidth) resize(kOuterWidth - frameWidth, height());
        calcPage_.planBox->resize(calcPage_.planBox->width(), frameGeometry().height() - 130);
        calcPage_.planGrid->resize(calcPage_.planGrid->width(), calcPage_.planBox->height() - 30);
    });
}

void MainWindow::OnCalculate() {
    Handle([this] {
        // One reset for the whole run, ended also when the run stops on a failure, so the
        // grid shows the table as the run left it behind the error box.
        CellTableModel::BulkChange bulk(calcPage_.planGrid->Model());
        calculation_.RunCalculation();
    });
}

void MainWindow::OnExport() {
    Handle([this] {
        const QString path = AskExportFileName();
        if (path.isEmpty()) return;
#ifdef MIRETAN_WITH_EXPORT
        ExportTableToWorkbook(planTable_, path.toStdString());  // UTF-8, as the export reads paths
        ShowExportDone();
#else
        throw std::runtime_error("This build of the program cannot write workbooks");
#endif
    });
}

void MainWindow::OnApply() {
    Handle([this] { tabs_->setCurrentWidget(calcTab_); });
}

void MainWindow::OnDepthChosen() {
    Handle([this] {
        if (calcPage_.depthBox->currentIndex() < 2) calcPage_.depthBox->setCurrentIndex(2);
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

void MainWindow::ShowError(const std::exception& error) { ShowErrorBox(this, error); }

QString MainWindow::AskExportFileName() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Файлы Excel (*.xlsx)"));
    // Qt's own dialog adds the extension before it asks about replacing a file; a desktop's
    // native dialog would ask about the name as typed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // The name chosen last, in its folder while that folder is still there.
    const QFileInfo last(lastExportName_);
    if (lastExportName_.isEmpty())
        dialog.selectFile(QStringLiteral("МП"));
    else
        dialog.selectFile(last.dir().exists() ? last.filePath() : last.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    lastExportName_ = dialog.selectedFiles().constFirst();
    return lastExportName_;
}

void MainWindow::ShowExportDone() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("МП успешно экспортирован!"), QMessageBox::Ok, this);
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
    if (centred_) return;
    centred_ = true;
    // The outer size counts the frame, known only now that the window is shown.
    resize(width(), kOuterHeight - (frameGeometry().height() - height()));
    if (const QScreen* desktop = screen()) {
        QRect outer = frameGeometry();
        outer.moveCenter(desktop->availableGeometry().center());
        move(outer.topLeft());
    }
    FitToWindow();
}

SettingsPage& MainWindow::SettingsControls() {
    if (settingsBuilt_) return settingsPage_;
    settingsBuilt_ = true;
    settingsTab_->removeEventFilter(this);
    settingsPage_ = BuildSettingsPage(*settingsTab_, settings_);
    connect(settingsPage_.applyButton, &QPushButton::clicked, this, &MainWindow::OnApply);
    settingsPage_.applyButton->setAutoDefault(true);
    WatchScenarioEdits();
    // Children made after their parent was shown stay hidden until shown themselves.
    if (settingsTab_->isVisible())
        for (QWidget* child : settingsTab_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();
    return settingsPage_;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Built while the page is being shown, before the tab widget gives the focus to a control
    // on it.
    if (watched == settingsTab_ && event->type() == QEvent::Show) SettingsControls();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::FitPlanGrid() {
    const int months = planTable_.ColCount() - 1;
    calcPage_.planGrid->resize(PlanGridWidth(months), calcPage_.planGrid->height());
}

}  // namespace miretan
