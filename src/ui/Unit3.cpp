/*
 * Runs a small dialog with centred credits, a clickable label and a close button, all made at the
 * first showing instead of in the constructor. A plain QLabel acts as the link: its mouse events
 * arrive through eventFilter, moves over the bare background through mouseMoveEvent, and both
 * settle the font size in SetLinkLook. A click opens the download address inside RunHandler, whose
 * failure callback shows the error box.
 */
#include "Unit3.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include "about_text.h"
#include "error_box.h"
#include "ui/site_addresses.h"
#include "widget_helpers.h"

namespace miretan {

namespace {

const QColor kLinkBlue(0, 0, 255);

void Report(QWidget* parent, const std::exception& error) { ShowErrorBox(parent, error); }

}  // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("О программе"));
    resize(kOuterWidth, kOuterHeight);
    setMouseTracking(true);  // FormMouseMove sees the pointer without a button held
}

void TForm3::BuildContents() {
    // RichEdit1 doubles as the built flag and is set first, so when FormCreate below leads through
    // SetLinkLook back into this function, the nested call returns at once.
    if (RichEdit1) return;
    RichEdit1 = Make<QTextEdit>(*this, "RichEdit1", QRect(32, 16, 249, 137));
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setFont(Bold(*RichEdit1));
    RichEdit1->setPlainText(AboutLines().join(u'\n'));
    // Alignment belongs to each paragraph, so the whole document is selected and centred only
    // after the text is in place.
    QTextCursor all(RichEdit1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    // The empty size is provisional: adjustSize in SetLinkLook fits the label to its text.
    Label1 = Make<QLabel>(*this, "Label1", QRect(80, 168, 0, 0));
    Label1->setText(QStringLiteral("Скачать Маркетинг-план"));
    Label1->setCursor(Qt::PointingHandCursor);
    // Mouse tracking is not inherited from the dialog; without it the label would get moves only
    // while a button is held.
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);

    BitBtn1 = Make<QPushButton>(*this, "BitBtn1", QRect(112, 208, 90, 30));
    BitBtn1->setText(QStringLiteral("Закрыть"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn1->setAutoDefault(true);  // Enter presses it while it has the focus
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);  // Escape does the same

    setTabOrder(RichEdit1, BitBtn1);
    FormCreate();
}

void TForm3::setVisible(bool visible) {
    // Controls made before the base call appear together with the dialog; children added to a
    // visible parent stay hidden until shown themselves.
    if (visible) BuildContents();
    QDialog::setVisible(visible);
    if (!visible || sized_) return;
    // The outer size counts the frame, known only once the window is shown.
    sized_ = true;
    // A frame adding 2 pixels across and 30 down, for example, leaves a client area of 312 x 236.
    resize(QSize(kOuterWidth, kOuterHeight) - (frameGeometry().size() - size()));
    if (const QScreen* desktop = screen()) {
        QRect outer = frameGeometry();
        outer.moveCenter(desktop->availableGeometry().center());
        move(outer.topLeft());
    }
}

void TForm3::FormCreate() { SetLinkLook(kLinkPoints); }

void TForm3::SetLinkLook(int points) {
    // Label1 is null until the controls exist, so a hover handler called before the first showing
    // builds them here.
    BuildContents();
    QFont font = Label1->font();
    font.setBold(true);
    font.setItalic(true);
    font.setPointSize(points);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    Label1->setPalette(palette);
    Label1->adjustSize();  // grows right and down from its fixed top-left corner
}

void TForm3::Label1MouseMove() { SetLinkLook(kLinkHoverPoints); }

void TForm3::FormMouseMove() { SetLinkLook(kLinkPoints); }

void TForm3::Label1Click() {
    RunHandler([this] { OpenAddress(PlanDownloadAddress()); },
               [this](const std::exception& error) { Report(this, error); });
}

void TForm3::OpenAddress(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

void TForm3::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the text box or the button reach the window too; only its own background counts.
    if (!childAt(event->position().toPoint())) FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1) {
        if (event->type() == QEvent::MouseMove) {
            Label1MouseMove();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Label1Click();
        }
    }
    // The label's events are watched, not consumed, so QLabel still handles them.
    return QDialog::eventFilter(watched, event);
}

}  // namespace miretan
