#include "Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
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

#include "Unit3.h"
#include "calc/plan_layout.h"
#include "error_box.h"
#include "motivation_filter.h"
#include "picture_label.h"
#include "ui/site_addresses.h"
#ifdef MIRETAN_WITH_EXPORT
#include "export/workbook_export.h"
#endif

namespace miretan {

TForm1::TForm1(TForm3& about, QWidget* parent)
    : QWidget(parent),
      form3_(about),
      planTable_(MakePlanTable()),
      calculation_(planTable_, settings_, *this),
      PageControl1(new QTabWidget(this)),
      TabSheet1(new QWidget),
      TabSheet2(new QWidget) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Miretan"));
    resize(kOuterWidth, kOuterHeight);
    setMinimumHeight(300);

    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Расчет МП"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Настройки расчета МП"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);

    calc_ = BuildCalcPage(*TabSheet1, planTable_);
    // The settings page is hidden at start-up; its controls wait for its first showing.
    TabSheet2->installEventFilter(this);

    connect(calc_.BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(calc_.BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(calc_.ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(calc_.Image1, &PictureLabel::clicked, this, &TForm1::Image1Click);
    connect(calc_.Image2, &PictureLabel::clicked, this, &TForm1::Image2Click);
    connect(calc_.Image3, &PictureLabel::clicked, this, &TForm1::Image3Click);
    new KeyPressFilter(*calc_.Edit4, [this](QChar& key) { Edit4KeyPress(key); });
    connect(&calc_.StringGrid4->Model(), &CellTableModel::GeometryChanged, this,
            &TForm1::FitPlanGrid);
    // Enter presses the focused button, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);

    FormCreate();
}

TForm1::~TForm1() = default;

int TForm1::Depth() const { return calc_.ComboBox2->currentIndex() + 1; }
int TForm1::MonthCount() const { return calc_.ComboBox3->currentIndex() + 1; }
std::string TForm1::MotivationPercent() const { return calc_.Edit4->text().toStdString(); }
bool TForm1::NewMode() const { return calc_.CheckBox1->isChecked(); }

template <typename Body>
void TForm1::Handle(Body&& body) {
    RunHandler(std::forward<Body>(body), [this](const std::exception& error) { ShowError(error); });
}

void TForm1::FormCreate() {
    Handle([this] {
        PageControl1->setCurrentWidget(TabSheet1);
        calc_.ComboBox3->clear();
        for (int n = 1; n <= 12; ++n) calc_.ComboBox3->addItem(QString::number(n));
        calc_.ComboBox2->setCurrentIndex(2);
        calc_.ComboBox3->setCurrentIndex(11);
        {
            CellTableModel::BulkChange bulk(calc_.StringGrid4->Model());
            calculation_.LayoutPlanTable();
        }
        FillSettingsDefaults(settings_);
    });
}

void TForm1::FormResize() {
    Handle([this] {
        // The frame is not ours to size: hold its outer width and derive the client's.
        const QRect outer = frameGeometry();
        const int frameWidth = outer.width() - width();
        if (outer.width() != kOuterWidth) resize(kOuterWidth - frameWidth, height());
        calc_.GroupBox4->resize(calc_.GroupBox4->width(), frameGeometry().height() - 130);
        calc_.StringGrid4->resize(calc_.StringGrid4->width(), calc_.GroupBox4->height() - 30);
    });
}

void TForm1::BitBtn3Click() {
    Handle([this] {
        // One reset for the whole run, ended also when the run stops on a failure, so the
        // grid shows the table as the run left it behind the error box.
        CellTableModel::BulkChange bulk(calc_.StringGrid4->Model());
        calculation_.RunCalculation();
    });
}

void TForm1::BitBtn1Click() {
    Handle([this] {
        const QString path = AskExportFileName();
        if (path.isEmpty()) return;
#ifdef MIRETAN_WITH_EXPORT
        ExportTableToWorkbook(planTable_, QFile::encodeName(path).toStdString());
        ShowExportDone();
#else
        throw std::runtime_error("This build of the program cannot write workbooks");
#endif
    });
}

void TForm1::BitBtn2Click() {
    Handle([this] { PageControl1->setCurrentWidget(TabSheet1); });
}

void TForm1::ComboBox2Change() {
    Handle([this] {
        if (calc_.ComboBox2->currentIndex() < 2) calc_.ComboBox2->setCurrentIndex(2);
    });
}

void TForm1::Edit4KeyPress(QChar& key) const {
    const QLineEdit& edit = *calc_.Edit4;
    const int caret = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    key = FilterMotivationKey(edit.text(), caret, key);
}

void TForm1::Image1Click() {
    Handle([this] { OpenAddress(SiteAddress1()); });
}

void TForm1::Image3Click() {
    Handle([this] { OpenAddress(SiteAddress2()); });
}

void TForm1::Image2Click() {
    Handle([this] { form3_.exec(); });
}

void TForm1::ShowError(const std::exception& error) { ShowErrorBox(this, error); }

QString TForm1::AskExportFileName() {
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

void TForm1::ShowExportDone() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("МП успешно экспортирован!"), QMessageBox::Ok, this);
    box.exec();
}

void TForm1::OpenAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));  // a failure shows nothing, as with any link
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::showEvent(QShowEvent* event) {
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
    FormResize();
}

SettingsPage& TForm1::SettingsControls() {
    if (settingsBuilt_) return settingsPage_;
    settingsBuilt_ = true;
    TabSheet2->removeEventFilter(this);
    settingsPage_ = BuildSettingsPage(*TabSheet2, settings_);
    connect(settingsPage_.BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    settingsPage_.BitBtn1->setAutoDefault(true);
    // Children made after their parent was shown stay hidden until shown themselves.
    if (TabSheet2->isVisible())
        for (QWidget* child : TabSheet2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();
    return settingsPage_;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Built while the page is being shown, before the tab widget gives the focus to a control
    // on it.
    if (watched == TabSheet2 && event->type() == QEvent::Show) SettingsControls();
    return QWidget::eventFilter(watched, event);
}

void TForm1::FitPlanGrid() {
    const int months = planTable_.ColCount() - 1;
    calc_.StringGrid4->resize(PlanGridWidth(months), calc_.StringGrid4->height());
}

}  // namespace miretan
