// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_buttons.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include "widget_helpers.h"

namespace miretan {

namespace {

// Between the extra bonus box (bottom 449) and the plan-file row (top 508), from the bonus
// boxes' left edge (584) to the leader bonus box's right edge (1185).
constexpr int kTop = 464;
// The row ends at 464 + 34 = 498, ten pixels short of the plan-file row at 508.
constexpr int kHeight = 34;

QPushButton* Button(QWidget& page, const char* name, int left, int width, const QString& text) {
    auto* button = Make<QPushButton>(page, name, QRect(left, kTop, width, kHeight));
    button->setText(text);
    // Enter then presses the focused button; the main window's own pass over its buttons runs
    // before the settings page is built.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

HistoryButtons BuildHistoryButtons(QWidget& page) {
    HistoryButtons b{};
    // Each left edge is the previous left plus width plus a gap of 8: 584 + 110 + 8 = 702, and the
    // last button ends at 1028 + 157 = 1185. Texts stay empty until the retranslation below.
    b.undoButton = Button(page, "UndoButton", 584, 110, QString());
    b.undoButton->setIcon(b.undoButton->style()->standardIcon(QStyle::SP_ArrowBack));
    b.redoButton = Button(page, "RedoButton", 702, 110, QString());
    b.redoButton->setIcon(b.redoButton->style()->standardIcon(QStyle::SP_ArrowForward));
    b.defaultsButton = Button(page, "DefaultSettingsButton", 820, 200, QString());
    b.recentButton = Button(page, "RecentPlansButton", 1028, 157, QString());
    // setMenu() does not take ownership, so the button is made the menu's parent and deletes it.
    b.recentMenu = new QMenu(b.recentButton);
    b.recentMenu->setObjectName(QStringLiteral("RecentPlansMenu"));
    b.recentButton->setMenu(b.recentMenu);
    SetTabChain({b.undoButton, b.redoButton, b.defaultsButton, b.recentButton});
    // Comes after all four buttons exist, since it dereferences each one.
    RetranslateHistoryButtons(b);
    return b;
}

// Replaces captions only, so it can be repeated on a language change. The letter after each & is
// the Alt shortcut; keep them distinct within the row.
void RetranslateHistoryButtons(const HistoryButtons& b) {
    b.undoButton->setText(QCoreApplication::translate("HistoryButtons", "О&тменить"));
    b.redoButton->setText(QCoreApplication::translate("HistoryButtons", "По&вторить"));
    b.defaultsButton->setText(
        QCoreApplication::translate("HistoryButtons", "Настройки по &умолчанию"));
    b.recentButton->setText(QCoreApplication::translate("HistoryButtons", "Не&давние планы"));
}

}  // namespace miretan
