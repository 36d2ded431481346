// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include "about_text.h"
#include "error_box.h"
#include "miretan_version.h"
#include "outer_size.h"
#include "ui/site_addresses.h"
#include "widget_helpers.h"

namespace miretan {

namespace {

const QColor kLinkBlue(0, 0, 255);

void Report(QWidget* parent, const std::exception& error) { ShowErrorBox(parent, error); }

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QCoreApplication::translate("AboutWindow", "О программе"));
    // Its own size at every opening, centred, whatever was done to it before; with its size
    // fixed the window manager offers no maximising.
    new OuterSizeKeeper(*this, QSize(kOuterWidth, kOuterHeight),
                        OuterSizeKeeper::Held::WidthAndHeight,
                        OuterSizeKeeper::Centre::AtEveryShow);
    setMouseTracking(true);  // OnBackgroundHovered sees the pointer without a button held
}

void AboutWindow::BuildContents() {
    if (creditsText_) return;
    creditsText_ = Make<QTextEdit>(*this, "RichEdit1", QRect(32, 16, 249, 137));
    creditsText_->setReadOnly(true);
    creditsText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    creditsText_->setFont(Bold(*creditsText_));

    downloadLink_ = Make<QLabel>(*this, "Label1", QRect(80, 168, 0, 0));
    downloadLink_->setCursor(Qt::PointingHandCursor);
    downloadLink_->setMouseTracking(true);
    downloadLink_->installEventFilter(this);

    closeButton_ = Make<QPushButton>(*this, "BitBtn1", QRect(112, 208, 90, 30));
    closeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    closeButton_->setAutoDefault(true);  // Enter presses it while it has the focus
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);  // Escape does the same

    // The version in the corner the close button leaves free, small and grey like a footnote.
    versionLabel_ = Make<QLabel>(*this, "VersionLabel", QRect(206, 215, 100, 16));
    versionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette grey = versionLabel_->palette();
    grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
    versionLabel_->setPalette(grey);
    // The licence as its SPDX name, in the other free corner, the full name on hovering.
    licenceLabel_ = Make<QLabel>(*this, "LicenceLabel", QRect(8, 215, 100, 16));
    licenceLabel_->setText(QStringLiteral("GPL-3.0-or-later"));
    licenceLabel_->setPalette(grey);

    // The link after the button: Tab reaches it, Enter or Space opens it.
    downloadLink_->setFocusPolicy(Qt::TabFocus);
    SetTabChain({creditsText_, closeButton_, downloadLink_});
    RetranslateContents();
    SetLinkLook(kLinkPoints);
}

void AboutWindow::RetranslateContents() {
    creditsText_->setPlainText(AboutLines().join(u'\n'));
    QTextCursor all(creditsText_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    creditsText_->setAccessibleName(QCoreApplication::translate("AboutWindow", "О программе"));
    downloadLink_->setText(QCoreApplication::translate("AboutWindow", "Скачать Маркетинг-план"));
    downloadLink_->adjustSize();
    closeButton_->setText(QCoreApplication::translate("AboutWindow", "&Закрыть"));
    licenceLabel_->setToolTip(
        tr("Свободная программа: GNU General Public License версии 3 или любой более поздней"));
    versionLabel_->setText(
        QCoreApplication::translate("AboutWindow", "Версия %1").arg(QLatin1String(kVersion)));
}

void AboutWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    setWindowTitle(QCoreApplication::translate("AboutWindow", "О программе"));
    if (creditsText_) RetranslateContents();
}

void AboutWindow::setVisible(bool visible) {
    if (visible) BuildContents();
    QDialog::setVisible(visible);
}

void AboutWindow::SetLinkLook(int points) {
    BuildContents();
    QFont font = downloadLink_->font();
    font.setBold(true);
    font.setItalic(true);
    font.setPointSize(points);
    downloadLink_->setFont(font);
    QPalette palette = downloadLink_->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    downloadLink_->setPalette(palette);
    downloadLink_->adjustSize();  // grows right and down from its fixed top-left corner
}

void AboutWindow::OnLinkHovered() { SetLinkLook(kLinkHoverPoints); }

void AboutWindow::OnBackgroundHovered() { SetLinkLook(kLinkPoints); }

void AboutWindow::OnLinkClicked() {
    RunHandler([this] { OpenAddress(PlanDownloadAddress()); },
               [this](const std::exception& error) { Report(this, error); });
}

void AboutWindow::OpenAddress(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

void AboutWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the text box or the button reach the window too; only its own background counts.
    if (!childAt(event->position().toPoint())) OnBackgroundHovered();
    QDialog::mouseMoveEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == downloadLink_) {
        if (event->type() == QEvent::MouseMove) {
            OnLinkHovered();
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Underlined while it has the focus, so that the focus shows in the link's colour.
            QFont font = downloadLink_->font();
            font.setUnderline(event->type() == QEvent::FocusIn);
            downloadLink_->setFont(font);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::NoModifier &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                 key->key() == Qt::Key_Space)) {
                OnLinkClicked();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            OnLinkClicked();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace miretan
